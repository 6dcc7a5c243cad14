/*
 * Rolls what a chest pays. The pool's rows are narrowed to those that can win, one is picked by
 * weight, its amount is settled, and the expander either writes it into the record or hands it
 * back to be earned. An empty result can therefore mean an element already delivered as well as
 * nothing won.
 */
#include "menu/key_chests/key_chest_roll.h"

#include "core/resources/resource_type.h"
#include "core/rewards/reward_expansion.h"
#include "engine/math/random.h"

#include <algorithm>

namespace orsk {

bool DropChanceCalculator::ShouldDrop(float dropChance) const { return Random().Value() * 100 <= dropChance; }

// A `max` below `min` is raised to it, so (5, 3) rolls between 5 and 5.
int DropChanceCalculator::RollAmount(int min, int max) const { return Random().RangeInclusive(min, Max(min, max)); }

std::vector<ResolvedReward> GameElementExpander::ExpandIfNeeded(const ResourceTypeSO& resource, int amount) const {
    using namespace RewardExpansionUtils;
    const std::string& id = resource.resourceID;
    if (IsTowerElement(id)) {
        ExpandTowerElement(id, amount);
        return {};
    }
    if (IsSpellElement(id)) {
        ExpandSpellElement(id, amount);
        return {};
    }
    if (IsGenericScroll(id)) {
        return ExpandGenericScroll(amount, IsTowerScroll(id));
    }
    return {{resource, amount}};
}

std::vector<ChestRewardResult> WeightedRewardPool::RollRewards() const {
    std::vector<KeyChestRewardEntry> candidates = config.rewardPool->rewards;
    // Works on a copy, so the config keeps its rows. A guaranteed row also needs a positive
    // `dropChance` to stay in.
    std::erase_if(candidates, [](const KeyChestRewardEntry& row) { return !row.resourceType || row.dropChance <= 0; });
    // One guaranteed row shuts out all the others. Weights still decide between several: 30
    // against 10 wins three times in four.
    if (std::ranges::any_of(candidates, &KeyChestRewardEntry::isGuaranteed)) {
        std::erase_if(candidates, [](const KeyChestRewardEntry& row) { return !row.isGuaranteed; });
    }
    const KeyChestRewardEntry* row = PickWeighted(candidates);
    if (!row) {
        return {};
    }
    const int amount = row->useMinMax ? dropCalculator.RollAmount(row->minAmount, row->maxAmount) : row->fixedAmount;
    return amount > 0 ? elementExpander.ExpandIfNeeded(*row->resourceType, amount) : std::vector<ChestRewardResult>();
}

const KeyChestRewardEntry* WeightedRewardPool::PickWeighted(const std::vector<KeyChestRewardEntry>& rows) {
    return Random().PickWeighted(rows, [](const KeyChestRewardEntry& row) { return row.dropChance; });
}

} // namespace orsk
