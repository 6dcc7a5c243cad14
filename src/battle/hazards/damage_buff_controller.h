#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Template;
class Tower;

/// Holds one timed multiplier of damage until a tower is chosen for it.
class DamageBuffController final : public Singleton<DamageBuffController> {
public:
    /// Optional.
    Ref<const Template> buffEffect;

    void EnableDamageBuffMode(float multiplier, float duration);
    /// Does nothing unless a buff is waiting.
    void TryApplyBuff(Tower* tower);
    bool IsBuffModeActive() const { return isActive; }

private:
    float pendingMultiplier = 1;
    float pendingDuration = 1;
    bool isActive = false;
};

} // namespace orsk
