/*
 * Drives a hero's attack animations from keys and buttons, and deals damage in two separate ways.
 * Both inputs end in the same small methods, which only set animator parameters. The blow itself
 * falls when ActivateWeapon is called, and the damage area works alone, through its collider's
 * enter event.
 */
#include "devtools/arena/prototype_hero.h"

#include "battle/enemies/enemy_motor.h"
#include "core/animation/animator_references.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/text/log.h"
#include "engine/ui/button.h"

namespace orsk::dev {

void CPIHero::Started() {
    currentHealth = maxHealth;
    if (startAttackButton) {
        startAttackButton->OnClick.Add(*this, &CPIHero::ManualHeroAttack);
    }
    if (activateUltimateButton) {
        activateUltimateButton->OnClick.Add(*this, &CPIHero::UltimateAttack);
    }
}

// Undoes the subscriptions made in Started, so that the buttons no longer call a disabled hero.
void CPIHero::Disabled() {
    for (Button* button : {startAttackButton, activateUltimateButton}) {
        if (button) {
            button->OnClick.RemoveAll(*this);
        }
    }
}

void CPIHero::Update() {
    if (Input::DevKeyDown(Key::Space)) {
        StartAttack();
    }
    if (Input::DevKeyDown(Key::X)) {
        CancelAttack();
    }
    if (Input::DevKeyDown(Key::F)) {
        UltimateAttack();
    }
}

void CPIHero::StartAttack() const { animator->SetBool(AnimatorReferences::isAttackingHash, true); }

void CPIHero::CancelAttack() const {
    Log::Info("Cancel Attack");
    animator->SetBool(AnimatorReferences::isAttackingHash, false);
}

void CPIHero::UltimateAttack() const {
    animator->SetTrigger("Ultimate");
    if (cancelAttackAfterUltimate) {
        CancelAttack();
    }
}

// The flag flips first, and its new value picks the call: the first press starts the attack and
// the second cancels it.
void CPIHero::ManualHeroAttack() {
    isAttacking = !isAttacking;
    isAttacking ? StartAttack() : CancelAttack();
}

// The flag is tested only between rounds. With the default times a round lasts 3 seconds, so
// clearing the flag during the attack still leaves the rest to play out, and setting it again
// before the round ends keeps the loop going.
Routine CPIHero::AttackLoop() {
    for (isAttacking = true; isAttacking;) {
        AnimatorExtension::SetActiveAnimation(*animator, AnimatorReferences::isAttackingHash);
        co_await Seconds(attackDuration);
        AnimatorExtension::SetActiveAnimation(*animator, AnimatorReferences::isIdleHash);
        co_await Seconds(cooldownTime);
    }
}

// Stops at 0: a hit of 25 on 10 health leaves 0, not -15.
void CPIHero::TakeDamage(float amount, DamageType /*damageType*/, StatusEffectType /*type*/, bool /*isCrit*/) {
    currentHealth = Max(currentHealth - amount, 0);
}

void CPIHero::ActivateWeapon() {
    for (IDamagable& target : Overlap<IDamagable>(attackPoint->Position(), range, enemyLayer)) {
        // Drawn anew for each target. With a damage of 10 the range runs from 5 to 30.
        target.TakeDamage(Random().Range(damage - 5, damage + 20), DamageType::Regular);
    }
}

void CPIDamageAreaScript::Created() { Get<Collider>()->OnEnter.Add(*this, &CPIDamageAreaScript::Hurt); }

void CPIDamageAreaScript::Hurt(const Collider& other) const {
    IDamagable* target = other.object.tag == "enemy" ? other.Get<IDamagable>() : nullptr;
    if (target && target->HasAlive()) {
        // An instant kill deals exactly the health that the enemy has left. A target without an
        // EnemyMotor takes the ordinary damage even then.
        const EnemyMotor* doomed = instantKill ? other.Get<EnemyMotor>() : nullptr;
        target->TakeDamage(doomed ? doomed->GetCurrentHealth() : damage, DamageType::Regular);
    }
}

} // namespace orsk::dev
