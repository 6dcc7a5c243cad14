#include "battle/enemies/kinds/totems.h"

#include "battle/enemies/damage_listener.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "engine/data/archive.h"
#include "engine/effects/ground_mark.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/queries.h"

namespace orsk {

void Totem::SetInterval(float seconds) {
    interval = Max(seconds, 0.1f);
    Run(beat, Beat());
}

void Totem::Resume() {
    if (!beat) {
        Run(beat, Beat());
    }
}

Routine Totem::Beat() {
    while (true) {
        co_await Seconds(interval);
        // So that a new boost comes after the end of the last one, which would otherwise cut it off.
        co_await EndOfFrame();
        const Snapshot<EnemyMotor> enemies = Overlap<EnemyMotor>(Position(), detectionRadius, Layer::Enemy);
        for (EnemyMotor& enemy : enemies) {
            Aid(enemy);
        }
        if (pulseEffect && !enemies.IsEmpty()) {
            Instantiate(*pulseEffect, Position());
        }
    }
}

void HealTotem::Aid(EnemyMotor& enemy) const {
    enemy.currentHealth = Min(enemy.currentHealth + percentage / 100 * enemy.MaxHealth, enemy.MaxHealth);
    enemy.damageListener->UpdateHealthBar();
    enemy.damageListener->ShowHPBar();
}

void SpeedTotem::Aid(EnemyMotor& enemy) const { enemy.speedModifier->ApplySlow(-percentage / 100, interval); }

void TotemTemplate::Build(Object& root) const {
    AddModel(root.AddChild("Model"), *model).object.SetLocalPose({{}, Quat::Euler(0, 180, 0), Vec3::All(1.4f)});
    auto& reach = root.Add<GroundMark>(detectionRadius, color);
    reach.dashes = 20;
    reach.fill = 0.14f;
    reach.spin = 8;

    Totem& totem = gift == Gift::Health ? static_cast<Totem&>(root.Add<HealTotem>()) : root.Add<SpeedTotem>();
    totem.pulseEffect = pulseEffect;
    totem.SetPercentage(percentage);
    totem.SetDetectionRadius(detectionRadius);
    totem.SetInterval(interval);
}

void TotemTemplate::Fields(Archive& a) {
    a.Require("gift", gift).Require("model", model)("pulseEffect", pulseEffect)("color", color);
    a.Require("percentage", percentage)("interval", interval)("detectionRadius", detectionRadius);
}

} // namespace orsk
