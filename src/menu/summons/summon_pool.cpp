/*
 * Loads and validates the summon pools and their outcomes. An outcome fills its blank name and
 * icon from its reward once loaded, and the checks then hold each pool to the rules that drawing
 * and display rely on: unique ids, rates that total 100, and something left to give when its
 * heroes are owned.
 */
#include "menu/summons/summon_pool.h"

#include "core/definitions/hero_definition.h"
#include "core/resources/resource_type.h"
#include "core/rewards/wallet_reward.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"

namespace orsk {

const Sprite* SummonItemSO::RewardIcon() const {
    if (resourceReward) {
        return resourceReward->resourceIcon;
    }
    return heroReward ? heroReward->HeroCollectionPortreSprite.Get() : nullptr;
}

void SummonItemSO::Fields(Archive& a) {
    a.Require("ID", ID)("displayName", displayName)("Icon", Icon)("resourceReward", resourceReward);
    a("heroReward", heroReward)("RarityType", RarityType).Require("dropRate", dropRate)("amount", amount);
}

void SummonItemSO::Loaded() {
    // Only blanks are filled, so a name or icon from content stays. An outcome without a reward is
    // left blank, and Check reports it.
    if (!Icon) {
        Icon = RewardIcon();
    }
    if (displayName.empty() && (resourceReward || heroReward)) {
        displayName = resourceReward ? resourceReward->resourceName : heroReward->HeroName;
    }
}

void SummonItemSO::Check(Problems& problems) const {
    problems.Require(resourceReward || heroReward, "it grants nothing");
    if (resourceReward) {
        CheckWalletReward(*resourceReward, amount, problems);
    }
}

const SummonItemSO* SummonItemDatabase::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(SummonItems, [&](const SummonItemSO* item) { return item->ID == id; });
    return found == SummonItems.end() ? nullptr : found->Get();
}

void SummonItemDatabase::Fields(Archive& a) {
    a.Require("SummonItems", SummonItems).Require("summonResource", summonResource)("summonCost", summonCost);
    a("featured", featured);
}

void SummonItemDatabase::Check(Problems& problems) const {
    float total = 0;
    for (const SummonItemSO* item : SummonItems) {
        total += item->dropRate;
        // Find returns the first match, so of two outcomes with one ID the second fails this test.
        problems.Require(Find(item->ID) == item, "two outcomes have the ID '{0}'", item->ID);
    }
    // The tolerance absorbs float rounding. Rates of 60, 30 and 9.5 give 99.5 and are reported.
    problems.Require(std::abs(total - 100) < 0.01f, "the rates are shown as percentages, but add up to {0}", total);
    // BuildRuntimePool removes an outcome by its heroReward, so one without it can always be
    // drawn.
    problems.Require(std::ranges::any_of(SummonItems, [](const auto& item) { return !item->heroReward; }),
                     "it needs a resource to give once its heroes are all owned");
    problems.Require(summonCost > 0, "summonCost must be at least 1");
    // The ids are numbers here but text in the outcomes, so 7 must match an ID of "7".
    for (const int id : featured) {
        problems.Require(Find(ToText(id)), "no outcome has the featured ID {0}", id);
    }
}

void RegisterSummonAssets(AssetTypes& types) {
    types.Add<SummonItemSO, SummonItemDatabase>();
    types.Require<SummonItemDatabase>("AdvancedSummons");
    types.Require<SummonItemDatabase>("CommonSummons");
}

} // namespace orsk
