#pragma once

#include "battle/perks/perk.h"

// Perks that answer the hits which the hero takes, the one that knocks it out included.

namespace orsk {

class AbilityStrategySO;

/// Tells when health has fallen to a threshold since it was last looked at.
class HealthCrossing {
public:
    bool FellTo(float threshold, float fraction) {
        return std::exchange(lastHpPercent, fraction) > threshold && fraction <= threshold;
    }

private:
    float lastHpPercent = 1;
};

/// A hit may start a timed buff. The perk then rests, and pays no heed to hits.
class HitBuffPerk : public Perk {
public:
    float buffDuration;

    void Fields(Archive& a) override;

protected:
    explicit HitBuffPerk(float seconds) : buffDuration(seconds) {}
    void Begin() override;

private:
    virtual bool Triggers() = 0;
    virtual void Apply(TimedBuff& buff) const = 0;
    /// From the start of the buff, which it never cuts short.
    virtual float RestSeconds() const = 0;

    RoutineHandle resting;
};

/// A chance to multiply the defence.
class BlazingArmorPassive final : public HitBuffPerk {
public:
    BlazingArmorPassive() : HitBuffPerk(3) {}

    float procChance = 0.15f;
    float cooldown = 10;
    float defenseBoostPercent = 0.2f;
    Ref<FeedBackSO> feedbackOnSource;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    bool Triggers() override;
    void Apply(TimedBuff& buff) const override;
    float RestSeconds() const override { return cooldown; }
};

/// A chance to add to the defence.
class ShieldWallSurgePassive final : public HitBuffPerk {
public:
    ShieldWallSurgePassive() : HitBuffPerk(2) {}

    float procChance = 1;
    float cooldown = 8;
    float armorBoostPercent = 0.25f;
    Ref<FeedBackSO> feedbackOnBuff;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    bool Triggers() override;
    void Apply(TimedBuff& buff) const override;
    float RestSeconds() const override { return cooldown; }
};

/// A chance to hit harder.
class RumblingHeartPassive final : public HitBuffPerk {
public:
    RumblingHeartPassive() : HitBuffPerk(3) {}

    float triggerChance = 0.2f;
    float buffMultiplier = 0.25f;
    float cooldown = 8;
    Ref<FeedBackSO> sfxFeedback;
    Ref<FeedBackSO> vfxFeedback;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    bool Triggers() override;
    void Apply(TimedBuff& buff) const override;
    float RestSeconds() const override { return buffDuration + cooldown; }
};

/// The hero hits harder after its health has fallen to a threshold.
class ElderWrath final : public HitBuffPerk {
public:
    ElderWrath() : HitBuffPerk(6) {}

    float healthThreshold = 0.3f;
    float attackBuffMultiplier = 0.4f;
    float abilityCooldown = 60;
    Ref<FeedBackSO> feedbackOnBuff;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
    bool Triggers() override { return health.FellTo(healthThreshold, HealthFraction()); }
    void Apply(TimedBuff& buff) const override;
    float RestSeconds() const override { return buffDuration + abilityCooldown; }

    HealthCrossing health;
};

/// The hero hits harder after any hit that leaves its health low.
class LastStandRagePassive final : public HitBuffPerk {
public:
    LastStandRagePassive() : HitBuffPerk(5) {}

    float hpThresholdPercent = 0.3f;
    float attackBoostPercent = 0.3f;
    Ref<FeedBackSO> feedbackOnBuff;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    bool Triggers() override { return HealthFraction() <= hpThresholdPercent; }
    void Apply(TimedBuff& buff) const override;
    float RestSeconds() const override { return 0; }
};

/// Orbs of fire circle the hero after its health has fallen to a threshold.
class RagnaroksHerald final : public Perk {
public:
    float healthThreshold = 0.25f;
    /// Once in a level.
    bool oneShot = true;
    int orbCount = 3;
    float orbitRadius = 2;
    /// In degrees a second.
    float orbitSpeed = 90;
    float orbDuration = 8;
    /// Of the hero's damage, each second.
    float orbDamagePercent = 0.5f;
    /// No rule reads it.
    float orbPenetrationPercent = 0.2f;
    Ref<const Template> fireOrbPrefab;
    Ref<FeedBackSO> feedbackOnSpawn;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
    void SummonOrbs() const;

    HealthCrossing health;
    bool hasTriggered = false;
};

/// An ability to cast when the hero is hit, which no rule casts.
class OnTakeDamagePassive final : public DormantPerk {
public:
    Ref<AbilityStrategySO> ability;

    void Fields(Archive& a) override;
};

/// For developers: logs each hit.
class TestOnDamagePassiveSO final : public Perk {
public:
    std::string abilityName = "TestOnDamagePassive";

    PerkServes Serves() const override { return PerkServes::Nobody; }
    std::string GetDescription() const override { return "Writes each hit taken to the log."; }
    void Fields(Archive& a) override;

private:
    void Begin() override;
};

} // namespace orsk
