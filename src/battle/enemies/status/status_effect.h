#pragma once

#include "core/stats/status_effect_type.h"
#include "engine/base/ref.h"
#include "engine/data/asset.h"
#include "engine/math/color.h"

namespace orsk {

class Sprite;

/// The rules of a status effect. A plain one is Electric; the other kinds derive from it.
///
/// Only the second application can make an effect burst, so one with more than two `maxStacks` never does, and
/// stays for the rest of the enemy's life.
class StatusEffectSO : public Asset {
public:
    StatusEffectType effectType = StatusEffectType::None;
    /// Of an Electric burst: times the mean damage of its stacks.
    float burstDamageMultiplier = 1.5f;
    float stunDuration = 1;
    int maxStacks = 3;
    /// Counts from the burst.
    float duration = 5;
    Ref<const Sprite> icon;
    /// Also of the ring round a tower whose hits are certain to leave it.
    Color barColor = Color::Clear;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Deals damage at a beat once it has burst.
class BurnStatusEffectSO final : public StatusEffectSO {
public:
    float tickDamage = 5;
    float tickInterval = 1;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Slows once it has burst.
class FreezeStatusEffectSO final : public StatusEffectSO {
public:
    float slowMultiplier = 0.5f;

    void Fields(Archive& a) override;
};

/// Raises the damage taken from its first stack on.
class MarkStatusEffectSO final : public StatusEffectSO {
public:
    float damageTakenMultiplier = 0.25f;

    void Fields(Archive& a) override;
};

/// Raises the damage taken once it has all its stacks.
class WeakStatusEffectSO final : public StatusEffectSO {
public:
    float damageTakenMultiplier = 0.2f;

    void Fields(Archive& a) override;
};

} // namespace orsk
