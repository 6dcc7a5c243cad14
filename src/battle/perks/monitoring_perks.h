#pragma once

#include "battle/perks/perk.h"

// Perks that keep watch on the hero, rather than wait for an event.

namespace orsk {

/// The hero grows stronger and faster for a time when enough enemies are around it.
class HelAuraBuffPassiveAbility final : public Perk {
public:
    float detectionRadius = 5;
    int requiredEnemyCount = 3;
    float checkInterval = 0.5f;
    float buffDuration = 5;
    float attackBonusPercent = 0.3f;
    float movementSpeedBonusPercent = 0.2f;
    LayerMask enemyLayer = Layer::Enemy;
    Ref<FeedBackSO> feedbackOnBuff;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override { Runner().Run(Monitor()); }
    Routine Monitor() const;
};

/// The hero steals life and takes less damage while its health is low.
class SoulboundFleshPassive final : public Perk {
public:
    float hpThreshold = 0.5f;
    float lifeStealBonus = 0.15f;
    float damageReduction = 0.1f;
    float checkInterval = 0.5f;
    Ref<FeedBackSO> feedbackOnBuff;

    PerkServes Serves() const override { return PerkServes::RangedHeroes; }
    std::string GetDescription() const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    void Begin() override { Runner().Run(Monitor()); }
    Routine Monitor() const;
};

/// Walking gathers stacks, and the next attack spends them all.
class SpeedFuryPassive final : public Perk {
public:
    /// The seconds of unbroken walking that give a stack.
    float stackInterval = 0.5f;
    int maxStacks = 10;
    float damagePerStack = 0.05f;
    /// Shown while there are stacks.
    Ref<FeedBackSO> VFXfeedbackOnStack;

    PerkServes Serves() const override { return PerkServes::RangedHeroes; }
    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
    Routine Track();
    Routine Spend();

    int currentStacks = 0;
    Ref<TimedBuff> fury;
};

/// A chance of shadow bombs, which no rule throws.
class HollowGazePassive final : public DormantPerk {
public:
    float shadowBombChance = 0.2f;
    float checkInterval = 0.2f;
    Ref<const Template> shadowBombVFXPrefab;

    void Fields(Archive& a) override;
};

} // namespace orsk
