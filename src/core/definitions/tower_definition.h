#pragma once

#include "core/definitions/definition.h"
#include "core/stats/status_effect_type.h"
#include "core/stats/tower_stats.h"

namespace orsk {

/// The price of a step of the older, per-definition upgrade track.
struct TowerUpgradeCost {
    int level = 0;
    int goldCost = 0;
    std::vector<BlueprintCost> blueprintCosts;

    void Fields(Archive& a);
};

/// A step of the older, per-definition upgrade track.
struct TowerUpgradeStage {
    float damageIncrease = 0;
    float fireRateIncrease = 0;
    float rangeIncrease = 0;
    float critChanceIncrease = 0;
    orsk::TowerUpgradeCost TowerUpgradeCost;

    void Fields(Archive& a);
};

/// One kind of tower, as the collection and the levels know it. The kinds are in tower_kinds.h.
class TowerDefinitionSO : public Asset, public InstancedDefinition {
public:
    /// The asset's name unless content gives another.
    std::string towerID;
    std::string towerName;
    std::string description;
    /// What it attacks, in words.
    std::string targetType;
    RarityType rarity = RarityType::Common;
    /// The chapter that the collection tells a player without this tower to beat; 0 for none.
    int requiredChapter = 1;
    Ref<const Sprite> towerIcon;
    /// On cards and rewards. It is `towerIcon` unless content gives another.
    Ref<const Sprite> towerCardIcon;
    Ref<const Sprite> towerBackground;
    StatusEffectType statusEffectType = StatusEffectType::None;
    LayerMask EnemyMask;
    /// The tower's element, and the start of the older track. A built tower takes its numbers from an instance.
    TowerStats baseStats;
    std::vector<TowerUpgradeStage> upgradeStages;

    const std::string& ID() const final { return towerID; }
    const Sprite* Icon() const final { return towerIcon; }
    RarityType definitionRarity() const final { return rarity; }
    EntityType Type() const final { return EntityType::Tower; }
    const std::string& Name() const final { return towerName; }
    const std::string& Description() const final { return description; }

    virtual LayerMask GetEnemyMask() const;
    /// `baseStats` with, from level 2 on, the first `level` steps of the older track.
    TowerStats GetStatsAtLevel(int level) const;

    void Fields(Archive& a) override;
    void Loaded() override { FillTrack(); }
    void Check(Problems& problems) const override;
};

} // namespace orsk
