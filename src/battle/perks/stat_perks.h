#pragma once

#include "battle/perks/perk.h"

namespace orsk {

/// Raises one stat of the hero by a fraction for as long as it is registered.
class StatPerk : public Perk {
public:
    float increase;
    /// Played as the hero enters the level with it.
    Ref<FeedBackSO> feedbackOnRegister;

    std::string GetValueText() const final { return Format("+{0}%", increase * 100); }
    std::string GetDescription() const final { return Format(description, increase); }

    void Fields(Archive& a) final;
    void Check(Problems& problems) const final;

protected:
    /// `field` is what content calls the increase.
    StatPerk(const char* name, const char* field, float fraction, const char* pattern);

private:
    void Begin() final;
    virtual void Raise(TimedBuff& buff) const = 0;

    const char* key;
    const char* description;
};

/// Makes critical hits hurt more.
class CritAttackMultiplierBuffPassiveSO final : public StatPerk {
public:
    CritAttackMultiplierBuffPassiveSO()
        : StatPerk("CRIT DMG MULT", "critMultiplierIncreasePercent", 0.25f,
                   "The critical multiplier is {0:0.#%} higher.") {}

private:
    void Raise(TimedBuff& buff) const override { buff.Scale(&BaseHero::critAttackMultiplier, 1 + increase); }
};

/// Makes critical hits more likely.
class CritChanceBuffPassiveSO final : public StatPerk {
public:
    CritChanceBuffPassiveSO()
        : StatPerk("CRIT CHANCE", "critChanceIncreasePercent", 0.1f, "Adds {0:0.#%} to the chance of a critical hit.") {
    }

private:
    void Raise(TimedBuff& buff) const override { buff.Add(&BaseHero::critChance, increase); }
};

/// Makes every attack hit harder.
class DamageBoostPassiveSO final : public StatPerk {
public:
    DamageBoostPassiveSO() : StatPerk("DAMAGE", "damageIncreasePercent", 0.1f, "Every attack hits {0:0.#%} harder.") {}

private:
    void Raise(TimedBuff& buff) const override { buff.Scale(&BaseHero::damage, 1 + increase); }
};

/// Also fills the hero's health, both when it comes and when it goes.
class MaxHealthBoostPassiveSO final : public StatPerk {
public:
    MaxHealthBoostPassiveSO() : StatPerk("MAX HP", "healthIncreasePercent", 0.2f, "Has {0:0.#%} more health.") {}

private:
    void Raise(TimedBuff& buff) const override;
};

/// Makes the hero run faster.
class MoveSpeedBuffPassiveSOSO final : public StatPerk {
public:
    MoveSpeedBuffPassiveSOSO() : StatPerk("SPEED", "moveSpeedIncreasePercent", 0.1f, "Runs {0:0.#%} faster.") {}

private:
    void Raise(TimedBuff& buff) const override { buff.Scale(&BaseHero::movementSpeed, 1 + increase); }
};

} // namespace orsk
