/*
 * Reads tower content and answers for a tower's target layers and its stats by level. The stats
 * start from a copy of the base stats, to which the stages of the tower's own track are added, so
 * the definition itself is never changed. That track is separate from the one shared with spells,
 * which is read and checked through the base class.
 */
#include "core/definitions/tower_definition.h"

#include "core/common/defaults.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void TowerUpgradeCost::Fields(Archive& a) { a("level", level)("goldCost", goldCost)("blueprintCosts", blueprintCosts); }

void TowerUpgradeStage::Fields(Archive& a) {
    a("damageIncrease", damageIncrease)("fireRateIncrease", fireRateIncrease)("rangeIncrease", rangeIncrease);
    a("critChanceIncrease", critChanceIncrease)("TowerUpgradeCost", TowerUpgradeCost);
}

// The tower's own mask comes first, then the one in its base stats, and the enemy layer if both
// are empty.
LayerMask TowerDefinitionSO::GetEnemyMask() const {
    if (!EnemyMask.IsEmpty()) {
        return EnemyMask;
    }
    return baseStats.EnemyMask.IsEmpty() ? Layer::Enemy : baseStats.EnemyMask;
}

TowerStats TowerDefinitionSO::GetStatsAtLevel(int level) const {
    TowerStats stats = baseStats;
    if (level <= 1) {
        return stats;
    }
    Log::Info("Level is : {0}", level);
    // `first` must not be asked for more elements than the span has, so a level past the end of
    // the track uses the whole track.
    for (const TowerUpgradeStage& stage : std::span(upgradeStages).first(Min(level, Count(upgradeStages)))) {
        stats.Range += stage.rangeIncrease;
        stats.Damage += stage.damageIncrease;
        stats.FireRate += stage.fireRateIncrease;
        stats.critChance += stage.critChanceIncrease;
    }
    return stats;
}

void TowerDefinitionSO::Fields(Archive& a) {
    a("towerID", towerID).Require("towerName", towerName)("description", description)("targetType", targetType);
    a("rarity", rarity)("requiredChapter", requiredChapter)("statusEffectType", statusEffectType);
    a.Require("towerIcon", towerIcon)("towerCardIcon", towerCardIcon)("towerBackground", towerBackground);
    a("EnemyMask", EnemyMask)("baseStats", baseStats)("upgradeStages", upgradeStages);
    TrackFields(a);
    // Comes after the reads, so an id or card icon given by content is kept.
    FillEmpty(AssetName(), towerID);
    FillEmpty(towerIcon, towerCardIcon);
}

void TowerDefinitionSO::Check(Problems& problems) const {
    CheckTrack(problems);
    const StatMap stats = GetInitializationStats();
    // A stat missing from the starting stats is taken from `baseStats`, so either place can supply
    // it. One that is present there is used even if it is zero, and then fails.
    problems.Require(stats.ValueOr(StatType::Range, baseStats.Range) > 0, "needs a range above 0");
    problems.Require(stats.ValueOr(StatType::FireRate, baseStats.FireRate) > 0, "needs a fire rate above 0");
}

} // namespace orsk
