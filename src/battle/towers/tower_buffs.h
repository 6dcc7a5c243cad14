#pragma once

#include "core/stats/status_effect_type.h"
#include "core/stats/tower_stats.h"
#include "engine/scene/component.h"

#include <optional>

// What spells, perks, bosses and challenges do to a built tower. Each keeps its own part, and the tower works its
// stats out from all of them, so they may overlap and end in any order.

namespace orsk {

class Template;
class Tower;

enum class TowerBuffType { FireRate, Damage, Range, StatusEffect };

/// Timed buffs, and raised chances of a status effect.
class TowerBuffHandler final : public Component {
public:
    Ref<Tower> tower;

    /// Damage and range grow by the amount. For the fire rate, the amount is the new seconds between attacks.
    void ApplyBuff(TowerBuffType buffType, float buffAmount, float duration);
    /// For Electric, Burn and Weak; the other types change nothing.
    void ApplyStatusEffectChanceBuff(float buffAmount, StatusEffectType statusEffectType);
    /// Takes back every raise of a chance.
    void RemoveStatusEffectChanceBuff();

    void ApplyTo(TowerStats& stats) const;

private:
    struct Buff {
        int id;
        TowerBuffType type;
        /// For the fire rate a factor, so that a card taken meanwhile still counts.
        float amount;
    };
    struct RaisedChance {
        StatusEffectType type;
        float before;
    };

    Routine EndBuff(Buff buff, float duration);
    void Refresh(TowerBuffType changed);

    std::vector<Buff> buffs;
    std::vector<RaisedChance> raisedChances;
    int buffsGiven = 0;
};

/// The damage of the attacks that do not read the tower's stats directly: lightning, and the others' fallbacks.
class TowerCombatStats final : public Component {
public:
    float damageMultiplier = 1;

    /// The tower's damage, and all that `ModifyBaseDamage` has added.
    float GetBaseDamage() const { return towerDamage + offset; }
    float GetDamageMultiplier() const { return damageMultiplier; }
    float GetEffectiveDamage() const { return Max(GetBaseDamage() * damageMultiplier, 0); }

    void ModifyBaseDamage(float amount) { offset += amount; }
    void ModifyDamageMultiplier(float newMultiplier) { damageMultiplier = newMultiplier; }
    void ResetDamageMultiplier() { damageMultiplier = 1; }
    void FollowTowerDamage(float damage) { towerDamage = damage; }

private:
    float towerDamage = 10;
    float offset = 0;
};

/// Edits of range and fire rate that hold until they are reset.
class TowerStatModifier final : public Component {
public:
    Ref<Tower> tower;

    void SetRange(float newRange);
    /// Multiplies it.
    void ModifyRange(float amount);
    void ResetRange();
    void SetFireRate(float newFireRate);
    void ResetFireRate();

    void ApplyTo(TowerStats& stats) const;

private:
    std::optional<float> range;
    float rangeFactor = 1;
    std::optional<float> fireRate;
};

/// Leaves the tower without range for as long as any stun runs.
class TowerStunModifier final : public Component {
public:
    Ref<Tower> tower;
    Ref<const Template> stunEffectPrefab;

    void ApplyStun(float duration) { Run(Stun(duration)); }
    /// Stuns now and every `timeInterval` seconds, for good.
    void ApplyStunPeriodically(float duration, float timeInterval) { Run(StunPeriodically(duration, timeInterval)); }
    bool IsStunned() const { return stuns > 0; }

private:
    Routine Stun(float duration);
    Routine StunPeriodically(float duration, float timeInterval);

    int stuns = 0;
};

} // namespace orsk
