#pragma once

#include "battle/towers/tower_status_effects.h"
#include "engine/scene/template.h"

namespace orsk {

class Effect;
class Model;
class SoundData;
class Tower;
class TowerAbilitySO;
class TowerDefinitionSO;
class TowerUpgradeLevelSO;
class Turret;

/// How a turret looks and sounds.
struct TurretLook {
    float rotationSpeed = 8;
    Ref<const Effect> muzzleFlash;
    Ref<const SoundData> fireSound;

    /// Puts the model on a child of `root`, and the turret on `root` itself.
    Turret& Build(Object& root, const Model& model) const;
    void Fields(Archive& a);
};

/// A tower's ability, with its cooldown and how soon it is ready.
struct TowerAbilitySettings {
    Ref<TowerAbilitySO> towerAbilitySO;
    float Cooldown = 5;
    float ReadyDelay = 0.5f;
    bool HasAbilityExecutedInRandom = false;

    void Fields(Archive& a);
};

/// Builds a tower with all its companions. Each kind adds its weapon and its attack strategy.
class TowerTemplate : public Template {
public:
    Ref<const TowerDefinitionSO> definition;
    /// As built, then after each upgrade.
    std::vector<Ref<const Model>> models;
    std::vector<Ref<const TowerUpgradeLevelSO>> upgradeLevels;
    TurretLook turret;
    TowerStatusEffects statusEffects;
    TowerAbilitySettings ability;
    Color rangeColor;

    void Build(Object& root) const final;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    virtual void Arm(Object& root) const = 0;

    void AddCompanions(Tower& tower) const;
    void AddLevels(Tower& tower, const Turret& top) const;
    void AddAbility(const Tower& tower) const;
};

} // namespace orsk
