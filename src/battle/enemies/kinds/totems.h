#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace orsk {

class Effect;
class EnemyMotor;
class Label;
class Model;

/// A totem's tuning: how strong its aid is, how often it comes, and how near an enemy must be.
struct TotemSettings {
    /// Of the most health healed, or of speed added.
    float percentage = 0;
    float interval = 1;
    float detectionRadius = 5;
    LayerMask enemyLayerMask = Layer::Enemy;
    /// Shown at each beat that finds an enemy.
    Ref<const Effect> pulseEffect;
};

/// A pole beside the road that aids the enemies near it at a steady beat, for as long as it is active.
class Totem : public Component {
public:
    /// While set, its numbers stand in the corner of the screen.
    bool showDebugGizmos = false;

    void SetDetectionRadius(float radius) { settings.detectionRadius = Max(radius, 0); }

protected:
    /// How a kind of totem reports on itself.
    struct Wording {
        std::string_view beat;
        std::string_view readout;
        Color color;
    };

    Totem(const TotemSettings& authored, const Wording& words) : settings(authored), wording(words) {}

    void SetPercentage(float value) { settings.percentage = Clamp(value, 0, 100); }
    void SetInterval(float seconds);
    void Restart() { Run(beat, Beat()); }
    void Stop() { beat.Stop(); }
    void Resume();

    TotemSettings settings;

private:
    virtual void Aid(EnemyMotor& enemy) const = 0;
    void Enabled() override { Resume(); }
    void Disabled() override { Stop(); }
    void Update() override;
    Routine Beat();

    Wording wording;
    int enemiesInRange = 0;
    RoutineHandle beat;
    Ref<Label> readout;
};

/// Gives back a share of the most health at each beat.
class HealTotem final : public Totem {
public:
    explicit HealTotem(const TotemSettings& authored = {.percentage = 20, .interval = 1});

    void SetHealPercentage(float percentage) { SetPercentage(percentage); }
    void SetHealInterval(float seconds) { SetInterval(seconds); }
    void StartHealingProcess() { Restart(); }
    void StopHealing() { Stop(); }
    void ResumeHealing() { Resume(); }

private:
    void Aid(EnemyMotor& enemy) const override;
};

/// Each boost lasts until the next beat.
class SpeedTotem final : public Totem {
public:
    explicit SpeedTotem(const TotemSettings& authored = {.percentage = 25, .interval = 1.5f});

    void SetSpeedBoostPercentage(float percentage) { SetPercentage(percentage); }
    void SetApplyInterval(float seconds) { SetInterval(seconds); }
    void StartSpeedBoostProcess() { Restart(); }
    void StopSpeedBoost() { Stop(); }
    void ResumeSpeedBoost() { Resume(); }

private:
    void Aid(EnemyMotor& enemy) const override;
};

/// Builds a healing or a speed totem, with a dashed ring on the ground that shows how far it reaches.
class TotemTemplate final : public Template {
public:
    enum class Gift { Health, Speed };

private:
    void Build(Object& root) const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

    Gift gift = Gift::Health;
    Ref<const Model> model;
    Color color;
    TotemSettings settings;
};

} // namespace orsk
