#pragma once

#include "core/definitions/ability_strategy.h"

namespace orsk {

/// The numbers of a spell before its upgrades.
struct SpellStats {
    float Cooldown = 8;
    float Damage = 10;
};

/// A step of the older, per-definition upgrade track, which still sets the cooldown by level.
struct SpellUpgradeStage {
    std::vector<ResourceRequirement> ResourceRequirements;
    float NewCooldown = 0;
    float CooldownDelta = 0;

    void Fields(Archive& a);
};

/// A spell: an ability that the player casts, and owns as instances. Each kind overrides `ExecuteAbility` and
/// `GetInitializationStats`.
class SpellStrategySO : public AbilityStrategySO, public InstancedDefinition {
public:
    std::string spellName;
    /// The older track; its key in content is "UpgradeStages".
    std::vector<SpellUpgradeStage> upgradeStages;
    /// This level's cooldown reduction while no instance is equipped.
    float runtimeCooldownReduce = 0;
    Ref<const Sprite> spellBackground;
    // Each is `icon` unless content gives another.
    Ref<const Sprite> SpellCollectionSprite;
    Ref<const Sprite> SpellGeneralUpgradeSprite;
    Ref<const Sprite> SpellEquipSprite;
    Ref<const Sprite> SpellInGameIconSprite;

    EntityType Type() const final { return EntityType::Spell; }
    const std::string& Name() const final { return AssetName(); }
    const std::string& Description() const final { return description; }
    const std::string& SpellName() const;
    const Sprite* GetIcon(IconContext context) const;

    void ExecuteAbility(Object& /*anchor*/) override {}

    /// The stat of the equipped instance, passives included; else of the older saved row; else `defaultValue`.
    float GetEffectiveStat(StatType statType, float defaultValue) const;
    /// The cooldown at an instance's level, less what this level's cards have taken off.
    SpellStats GetStatsAtLevel(int level) const;
    /// Shortens the cooldown until `ResetRuntimeBuffs`.
    void ApplyCooldownUpgrade(float reduceSeconds);
    void ResetRuntimeBuffs();

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

} // namespace orsk
