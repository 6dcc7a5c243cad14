/*
 * Checks how a hero's working stats are rebuilt from a base sheet, a saved level and equipped
 * traits, and what the level cap comes to. The first test writes the level and traits straight
 * into the save, asks the manager to recompute, and compares the result with figures worked out
 * from the same assets.
 */
#include "progress/heroes/hero_selection.h"
#include "progress/heroes/traits.h"
#include "support/save_test.h"

namespace orsk {
namespace {

using HeroSelectionTest = SaveTest;

TEST_F(HeroSelectionTest, StatsCountEachLevelAndTraitOnce) {
    HeroManager& manager = HeroManager::Ensure();
    const HeroInnitSO& bjorn = *manager.selectedHeroInnit;
    ASSERT_EQ(bjorn.HeroID, PlayerSave().equippedHeroID);
    const HeroVitalDataSO& base = *bjorn.heroVitalDataSO;
    const std::vector<UpgradeInfo>& stages = bjorn.heroStatUpgradeStagesSO->UpgradeStages;

    TraitSO& trait = *Assets::First<TraitSO>();
    trait.damageMultiplier = trait.critChanceBonus = trait.attackSpeedMultiplier = 0.1f;
    HeroSaveData& record = PlayerSave().heroes[bjorn.HeroID];
    // One trait fills two slots around an empty one. Each filled slot counts: damage 1.1 * 1.1 =
    // 1.21, crit 0.1 + 0.1 = 0.2, cooldown 0.9 * 0.9 = 0.81.
    record.equippedTraitIDs = {trait.traitID, "", trait.traitID};
    // Level 999 runs past the list, so it counts only as many increases as there are stages.
    for (const auto& [level, counted] : {std::pair{0, 0}, {1, 1}, {7, 7}, {999, Count(stages)}}) {
        record.CurrentLevel = level;
        manager.HandleStatData();
        const HeroVitalDataSO& stats = manager.tempHeroStats;
        EXPECT_FLOAT_EQ(stats.Health, base.Health + float(counted) * stages[0].NewHealthIncrease);
        EXPECT_FLOAT_EQ(stats.Damage, (base.Damage + float(counted) * stages[0].NewDamageIncrease) * 1.21f);
        EXPECT_FLOAT_EQ(stats.CritChance, base.CritChance + 0.2f);
        EXPECT_FLOAT_EQ(stats.AttackCooldown, base.AttackCooldown * 0.81f);
    }

    const auto& hel = Assets::Get<HeroInnitSO>("Hel");
    // Selecting recomputes without a call to HandleStatData, and the previous hero's traits must
    // not carry over.
    HeroSelectionManager::Instance()->SelectHero(hel);
    EXPECT_EQ(manager.tempHeroStats.Damage, hel.heroVitalDataSO->Damage);
    EXPECT_EQ(manager.tempHeroStats.CritChance, hel.heroVitalDataSO->CritChance);
}

TEST_F(HeroSelectionTest, TheCapIsThatOfTheRarityPlusItsRaises) {
    EXPECT_EQ(HeroLevelCapHelper::GetEffectiveCap(RarityType::Common, 0), 10);
    EXPECT_EQ(HeroLevelCapHelper::GetEffectiveCap(RarityType::Legendary, 5), 45);
}

} // namespace
} // namespace orsk
