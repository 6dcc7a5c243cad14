/*
 * Holds the prices shared by all heroes, decides which stage a hero may take next, and handles
 * unlocking and cap raises. Both purchases keep one order: find the record, test it, spend, change
 * the record, save. Levelling elsewhere relies on NextHeroStage as its gate, which joins the
 * rarity's cap, the record's raises and the length of the track.
 */
#include "progress/heroes/hero_progression.h"

#include "core/definitions/hero_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "progress/heroes/hero_selection.h"
#include "progress/heroes/traits.h"

namespace orsk {

void HeroProgression::Fields(Archive& a) {
    a("xpBase", xpBase)("xpGrowth", xpGrowth)("awakeningCost", awakeningCost);
    a.Require("levelCapIncreaseResource", levelCapIncreaseResource);
    a("levelCapIncreaseCost", levelCapIncreaseCost)("levelCapIncreaseAmount", levelCapIncreaseAmount);
}

void HeroProgression::Check(Problems& problems) const {
    // A growth of exactly 1 is allowed and gives every level the same need.
    problems.Require(xpBase > 0 && xpGrowth >= 1, "a level must need experience, and no less than the one before");
    problems.Require(awakeningCost > 0 && levelCapIncreaseCost > 0, "the wallet refuses a price of 0");
}

int HeroLevelCap(const HeroInnitSO& hero, const HeroSaveData& record) {
    return HeroLevelCapHelper::GetEffectiveCap(hero.rarity, record.LevelCapOverride);
}

const UpgradeInfo* NextHeroStage(const HeroInnitSO& hero, const HeroSaveData& record) {
    const std::vector<UpgradeInfo>& stages = hero.heroStatUpgradeStagesSO->UpgradeStages;
    const int level = record.CurrentLevel;
    // The level is the index of the stage that leads out of it. With a cap of 20 and 15 stages,
    // level 14 gets the last stage and level 15 gets null, as does a negative level. The pointer
    // leads into the hero's own track and must not outlive it.
    return level >= 0 && level < Min(HeroLevelCap(hero, record), Count(stages)) ? &stages[level] : nullptr;
}

bool TryUnlockHero(const HeroInnitSO& hero) {
    HeroSaveData* record = PlayerSave().heroes.Find(hero.HeroID);
    const PurchaseScope purchase;
    // The tests stop at the first that fails, so shards are asked for only when a record exists
    // and is still locked. A repeated unlock therefore costs nothing.
    if (!record || record->isUnlocked ||
        !ResourceManager::Instance()->Spend(hero.heroShard, hero.requiredShardCost, "HeroUpgrade")) {
        return false;
    }
    record->isUnlocked = true;
    // A record at level 0 starts at 1, while one already at 5 stays there.
    record->CurrentLevel = Max(record->CurrentLevel, 1);
    SaveProgress();
    return true;
}

bool TryRaiseHeroLevelCap(std::string_view heroID) {
    const HeroProgression& rules = HeroProgression::Get();
    HeroSaveData* record = PlayerSave().heroes.Find(heroID);
    const PurchaseScope purchase;
    if (!record || !ResourceManager::Instance()->Spend(rules.levelCapIncreaseResource, rules.levelCapIncreaseCost,
                                                       "resource_spend")) {
        return false;
    }
    // Raises add up in the record: two of 10 make 20.
    record->LevelCapOverride = SaturatingAdd(record->LevelCapOverride, rules.levelCapIncreaseAmount);
    SaveProgress();
    return true;
}

void RegisterHeroProgressionAssets(AssetTypes& types) {
    types.Add<HeroProgression, TraitSO, TraitCatalogue>();
    types.Require<HeroProgression>("HeroProgression");
    types.Require<TraitCatalogue>("TraitCatalogue");
}

} // namespace orsk
