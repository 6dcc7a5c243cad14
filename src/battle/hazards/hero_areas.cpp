/*
 * Follows the hero inside an area and turns the area's effect on and off. Enter remembers the
 * hero's collider and calls ActivateEffect; an exit, a collider switched off and the area's own
 * disabling all lead to Release, which calls DeactivateEffect.
 */
#include "battle/hazards/hero_areas.h"

#include "battle/heroes/base_hero.h"
#include "core/pools/pooled_effect.h"
#include "engine/physics/collider.h"

namespace orsk {

void Area::Created() {
    Collider& collider = Get<Collider>()->Touch(Layer::Hero);
    collider.OnEnter.Add(*this, &Area::Enter);
    collider.OnExit.Add(*this, [this](const Collider& other) {
        if (&other == visitor) {
            Release();
        }
    });
}

void Area::Update() {
    // A collider that is switched off gives no exit.
    if (visitor && !visitor->IsActiveAndEnabled()) {
        Release();
    }
}

void Area::Enter(Collider& other) {
    if (BaseHero* hero = other.Get<BaseHero>()) {
        // Ends the old effect first. A StatArea would otherwise take the already scaled stat for
        // the original: 4 scaled to 6 would later be restored as 6.
        Release();
        visitor = other;
        ActivateEffect(*hero);
    }
}

void Area::Release() {
    // Clears `visitor` before the call, so each entry is released once and further calls do
    // nothing.
    if (const Collider* left = std::exchange(visitor, nullptr)) {
        DeactivateEffect(*left->Get<BaseHero>());
    }
}

float& AttackCooldownArea::Stat(BaseHero& hero) const { return hero.attackDuration; }

float& CritChanceArea::Stat(BaseHero& hero) const { return hero.critChance; }

float& SpeedArea::Stat(BaseHero& hero) const { return hero.movementSpeed; }

void PulsingArea::ActivateEffect(BaseHero& hero) {
    if (!pulsing) {
        Run(pulsing, Pulse(hero));
    }
}

Routine PulsingArea::Pulse(Ref<BaseHero> hero) {
    while (hero) {
        // A stunned hero is spared this beat, but the beat itself runs on.
        if (!hero->IsStunned()) {
            Affect(*hero);
        }
        co_await Seconds(Interval());
    }
}

void DamageArea::Affect(BaseHero& hero) const {
    PlayPooledEffect("HitShadow", hero.Position() + Vec3::Up * 1.5f);
    hero.TakeDamage(damageAmount, DamageType::Regular);
}

void HealArea::Affect(BaseHero& hero) const { hero.Heal(healAmount); }

} // namespace orsk
