#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace orsk {

class EnemyMotor;
class Model;

/// A pole beside the road that aids the enemies near it at a steady beat, for as long as it is active.
class Totem : public Component {
public:
    /// Shown at each beat that finds an enemy.
    Ref<const Template> pulseEffect;

    /// From 0 to 100: of the most health healed, or of speed added.
    void SetPercentage(float value) { percentage = Clamp(value, 0, 100); }
    /// At least 0.1. The beat starts afresh.
    void SetInterval(float seconds);
    void SetDetectionRadius(float radius) { detectionRadius = Max(radius, 0); }
    void Stop() { beat.Stop(); }
    /// Does nothing while it is at work.
    void Resume();

protected:
    Totem(float firstPercentage, float firstInterval) : percentage(firstPercentage), interval(firstInterval) {}

    float percentage;
    float interval;

private:
    virtual void Aid(EnemyMotor& enemy) const = 0;
    void Enabled() override { Resume(); }
    void Disabled() override { Stop(); }
    Routine Beat();

    float detectionRadius = 5;
    RoutineHandle beat;
};

class HealTotem final : public Totem {
public:
    HealTotem() : Totem(20, 1) {}

private:
    void Aid(EnemyMotor& enemy) const override;
};

/// Each boost lasts until the next beat.
class SpeedTotem final : public Totem {
public:
    SpeedTotem() : Totem(25, 1.5f) {}

private:
    void Aid(EnemyMotor& enemy) const override;
};

class TotemTemplate final : public Template {
public:
    enum class Gift { Health, Speed };

private:
    void Build(Object& root) const override;
    void Fields(Archive& a) override;

    Gift gift = Gift::Health;
    Ref<const Model> model;
    Ref<const Template> pulseEffect;
    Color color;
    float percentage = 0;
    float interval = 1;
    float detectionRadius = 5;
};

} // namespace orsk
