/*
 * Shows an enemy's condition on its model, through attached effects, a coat of colour, a flash and
 * the pace of its animation. Changes of status or motion arrive as events and end in Show, which
 * keeps one flag for each state, switches its effect and picks the coat anew. Hits go straight to
 * the flash and the sound. The small receiver class passes the attack clip's event on to the
 * motor.
 */
#include "battle/enemies/enemy_look.h"

#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model_view.h"

namespace orsk {

namespace {

struct StateLook {
    std::string_view effect;
    /// Of the states shown, the first that has a coat gives it.
    Color coat = Color::Clear;
};

// Indexed by State, so the rows must keep the order of that enum. The order also ranks the coats:
// an enemy both frozen (row 1) and slowed (row 6) wears the coat of row 1.
constexpr StateLook Looks[] = {
    {"Burning", Color::Hex(0xFF7A2E, 0.3f)},
    {"Frozen", Color::Hex(0x8FD8FF, 0.7f)},
    {"Electrified"},
    {"Weakened", Color::Hex(0x8A4BC8, 0.3f)},
    {"Marked"},
    {"StunStars"},
    {"FrostTrail", Color::Hex(0x8FD8FF, 0.4f)},
    {"SpeedAura"},
};

/// The height of the figure that the effects were made for.
constexpr float UsualHeight = 3;

} // namespace

EnemyLook::EnemyLook(EnemyMotor& motor, ModelView& model, float height) : enemy(motor), view(model), top(height) {
    enemy.statusEffectHandler->OnChanged.Add(*this, &EnemyLook::ShowStatusEffects);
    enemy.OnMotionChanged.Add(*this, &EnemyLook::ShowMotion);
}

void EnemyLook::Created() {
    // Hidden before their first hook, they wake only when shown.
    const Wiring wiring;
    for (int index = 0; index < Count(effects); ++index) {
        const bool overhead = static_cast<State>(index) == State::Stunned;
        // A height of 3 gives 1. A height of 6 gives 2, which is held to 1.8, or 1.26 for the
        // stars overhead.
        const float scale = Clamp(top / UsualHeight, 0.8f, 1.8f) * (overhead ? 0.7f : 1);
        Object& look = AttachEffect(view.object, Looks[index].effect, Vec3::Up * (overhead ? top : 0), scale).object;
        // A state may be shown before its effect exists. Its flag was kept, and takes hold here.
        look.SetActive(shown[index]);
        effects[index] = look;
    }
}

void EnemyLook::Enabled() {
    // Returning to the pool clears this event, so the listener has to be added again for each
    // life.
    enemy.OnTakeDamage.AddOnce(*this, &EnemyLook::Flinch);
    view.Flash(Color::Clear);
}

// A walking enemy's animation follows its speed: spawned at 2 and slowed to 1, it plays at 0.5.
// Standing still, or with a spawn speed of 0, it plays at 1.
void EnemyLook::ShowMotion() {
    const float slowness = enemy.speedModifier->SlownessRatio();
    Show(State::Stunned, enemy.isStunned);
    Show(State::Slowed, slowness > 0);
    Show(State::Hastened, slowness < 0);
    // The pace of its blows never changes.
    enemy.animator->speed =
        enemy.IsMoving() && enemy.spawnSpeed > 0 ? Max(enemy.movementSpeed / enemy.spawnSpeed, 0) : 1;
}

void EnemyLook::Flinch() const {
    view.Flash(Color::White.WithAlpha(enemy.IsBoss ? 0.45f : 0.85f));
    if (!enemy.IsBoss) {
        view.Flinch();
    }
    Audio::PlayAt("Hit", Position(), 0.6f);
}

void EnemyLook::ShowStatusEffects() {
    const auto inForce = [this](StatusEffectType type) {
        return enemy.statusEffectHandler->HasEffect(type, true, true);
    };
    Show(State::Burning, inForce(StatusEffectType::Burn));
    Show(State::Frozen, inForce(StatusEffectType::Freeze));
    Show(State::Weakened, inForce(StatusEffectType::Weak));
    Show(State::Electrified, enemy.statusEffectHandler->HasEffect(StatusEffectType::Electric));
    Show(State::Marked, enemy.statusEffectHandler->HasEffect(StatusEffectType::Mark));
}

void EnemyLook::Show(State state, bool on) {
    const int index = static_cast<int>(state);
    // Stores the new flag and compares the old one, so a repeated event neither touches the effect
    // nor recomputes the coat.
    if (std::exchange(shown[index], on) == on) {
        return;
    }
    if (effects[index]) {
        effects[index]->SetActive(on);
    }
    Recoat();
}

void EnemyLook::Recoat() const {
    view.material.coat = Color::Clear;
    // Runs backwards, so that the earliest row is written last and wins.
    for (int i = Count(shown) - 1; i >= 0; --i) {
        if (shown[i] && Looks[i].coat.a > 0) {
            view.material.coat = Looks[i].coat;
        }
    }
}

EnemyAnimationReceiver::EnemyAnimationReceiver(EnemyMotor& motor) : enemy(motor) {
    enemy.animator->Listen("Attack", *this, &EnemyAnimationReceiver::Attack);
}

void EnemyAnimationReceiver::Attack() { enemy.ActivateWeapon(); }

} // namespace orsk
