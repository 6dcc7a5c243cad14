#pragma once

#include "core/definitions/card_definition.h"
#include "core/resources/resource_type.h"
#include "core/stats/status_effect_type.h"

// The cards of a hand that act once and keep no count.

namespace orsk {

/// A free tower, which the player then places.
class TowerRewardSO final : public WaveModifierSO {
public:
    /// A name in the tower roster.
    std::string towerType;
    /// No rule reads it: the roster's variants carry their own effects.
    StatusEffectType statusEffectType = StatusEffectType::None;

    /// Only while there is a node to put it on: the game waits for the placement.
    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = CardData.Name + " Tower"; }
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Pays straight into the wallet.
class EarnResourcesSO final : public WaveModifierSO {
public:
    ResourceRequirement resourceRequirement;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

/// Gives the castles health.
class GainCastleHPSO final : public WaveModifierSO {
public:
    int hpAmount = 50;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = Format("Gain {0} health points to the castle.", hpAmount); }
    void Fields(Archive& a) override;
};

/// Opens locked build nodes, chosen at random.
class UnlockNodesSO final : public WaveModifierSO {
public:
    int nodeCount = 2;

    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = Format("Unlocks {0} nodes.", nodeCount); }
    void Fields(Archive& a) override;
};

/// Lets the player choose one of the map's slow areas.
class ActivateEnemySlowAreas final : public WaveModifierSO {
public:
    /// Only for the text.
    int areaCount = 3;

    static void OnAreaSelected(Object& area);

    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    std::string Note() const override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

/// Opens traps on the map that hurt the enemies that cross them.
class ActivateEnemyTrapAreaSO final : public WaveModifierSO {
public:
    int trapAreaCount = 3;

    std::string Note() const override;
    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

/// Makes every kind of loot drop more often. Several add up.
class MetaDropModifierSO final : public WaveModifierSO {
public:
    float luckChanceMultiplier = 1.25f;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

/// Turns on the mode in which a tower can be given its next look. No shipped set deals it.
class UpgradeTowerSO final : public WaveModifierSO {
public:
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = "Upgrade a tower you select!"; }
};

} // namespace orsk
