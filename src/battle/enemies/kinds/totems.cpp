/*
 * Runs the totems' beat, a routine that waits one interval, gathers the enemies in reach and hands
 * each to the derived class's `Aid`. It leaves their number in `enemiesInRange`, which `Update`
 * shows on the readout. The routine starts when the totem is enabled and stops when it is
 * disabled. `TotemTemplate` loads the settings, checks them and adds the kind of totem that its
 * gift asks for.
 */
#include "battle/enemies/kinds/totems.h"

#include "battle/enemies/damage_listener.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "core/pools/pooled_effect.h"
#include "engine/data/archive.h"
#include "engine/effects/ground_mark.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/queries.h"
#include "widgets/kit.h"

namespace orsk {

namespace {

// The floor for intervals set in play as well as for authored ones, so that the beat can't be made
// to run at every frame.
constexpr float ShortestInterval = 0.1f;

} // namespace

// Raises anything shorter to the floor, so 0 becomes 0.1, then begins the beat anew. The wait in
// progress is lost, so calling this over and over would keep putting the next aid off.
void Totem::SetInterval(float seconds) {
    settings.interval = Max(seconds, ShortestInterval);
    Restart();
}

void Totem::Resume() {
    // A beat that is already running is left alone, so resuming twice doesn't lose the time it has
    // waited.
    if (!beat) {
        Restart();
    }
}

void Totem::Update() {
    // The readout is made only once it is first asked for; after that it is hidden and shown
    // again, not rebuilt.
    if (showDebugGizmos && !readout) {
        Canvas& canvas = NewCanvas("TotemCanvas", Order::Hud);
        readout = AddLabel(canvas, "TotemReadout", {}, TextStyle::Small)
                      .At(Anchor::TopLeft, {24, -140})
                      .Colored(wording.color);
    }
    if (readout) {
        readout->SetActive(showDebugGizmos);
        readout->SetText(Format(wording.readout, enemiesInRange, settings.percentage, settings.interval));
    }
}

Routine Totem::Beat() {
    while (true) {
        // The wait comes first, so the first aid falls a whole interval after the start.
        co_await Seconds(settings.interval);
        // So that a new boost comes after the end of the last one, which would otherwise cut it off.
        co_await EndOfFrame();
        // Place, radius and mask are read afresh here, so a new radius counts from the next beat
        // without a restart.
        const Snapshot<EnemyMotor> enemies =
            Overlap<EnemyMotor>(Position(), settings.detectionRadius, settings.enemyLayerMask);
        for (EnemyMotor& enemy : enemies) {
            Aid(enemy);
        }
        // Stored even when it is 0, so that the readout doesn't keep an old number.
        enemiesInRange = enemies.Count();
        if (enemiesInRange > 0) {
            Log::Trace(wording.beat, enemiesInRange, settings.percentage);
            if (settings.pulseEffect) {
                PlayPooledEffect(*settings.pulseEffect, Position());
            }
        }
    }
}

HealTotem::HealTotem(const TotemSettings& authored)
    : Totem(authored, {"[HealTotem] Healed {0} enemies with {1}% of their max health",
                       "Enemies in Range: {0}\nHeal Amount: {1}%\nHeal Interval: {2}s", Color::Red}) {}

void HealTotem::Aid(EnemyMotor& enemy) const {
    // At 20 percent, an enemy with 30 of 50 health gains 10 and has 40; one with 45 stops at 50.
    enemy.currentHealth = Min(enemy.currentHealth + settings.percentage / 100 * enemy.MaxHealth, enemy.MaxHealth);
    enemy.damageListener->UpdateHealthBar();
    enemy.damageListener->ShowHPBar();
}

SpeedTotem::SpeedTotem(const TotemSettings& authored)
    : Totem(authored, {"[SpeedTotem] Boosted speed of {0} enemies by {1}%",
                       "Enemies in Range: {0}\nSpeed Boost: {1}%\nApply Interval: {2}s", Color::Blue}) {}

void SpeedTotem::Aid(EnemyMotor& enemy) const {
    // A boost is a slow below zero: 25 percent is passed as -0.25. It lasts one interval, so an
    // enemy that walks out of reach soon loses it.
    enemy.speedModifier->ApplySlow(-settings.percentage / 100, settings.interval);
}

void TotemTemplate::Build(Object& root) const {
    AddModel(root.AddChild("Model"), *model).object.SetLocalPose({{}, Quat::Euler(0, 180, 0), Vec3::All(1.4f)});
    auto& reach = root.Add<GroundMark>(settings.detectionRadius, color);
    reach.dashes = 20;
    reach.fill = 0.14f;
    reach.spin = 8;

    if (gift == Gift::Health) {
        root.Add<HealTotem>(settings);
    } else {
        root.Add<SpeedTotem>(settings);
    }
}

void TotemTemplate::Fields(Archive& a) {
    a.Require("gift", gift).Require("model", model)("pulseEffect", settings.pulseEffect)("color", color);
    a.Require("percentage", settings.percentage)("interval", settings.interval);
    a("detectionRadius", settings.detectionRadius)("enemyLayerMask", settings.enemyLayerMask);
}

void TotemTemplate::Check(Problems& problems) const {
    // The constructor copies authored settings without clamping them, so the limits that the
    // setters keep must be checked here too.
    problems.Require(settings.percentage >= 0 && settings.percentage <= 100, "its percentage must be from 0 to 100");
    problems.Require(settings.interval >= ShortestInterval, "its interval must be at least {0}", ShortestInterval);
}

} // namespace orsk
