/*
 * Small components for trying out animations, abilities, perks and damage by hand. Some poll a
 * developer key each frame and act on the object they were given. The perk tester instead follows
 * its enabled state, and the orb ring is built by Activate and turned by Update through the parent
 * they share.
 */
#include "devtools/arena/ability_testers.h"

#include "core/animation/animator_references.h"
#include "core/definitions/ability_strategy.h"
#include "core/definitions/hero_perk.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/text/log.h"
#include "engine/time/time.h"

namespace orsk::dev {

void DebugAnimationPlayer::Update() {
    if (Input::DevKeyDown(Key::Space)) {
        AnimatorExtension::SetActiveAnimation(*animator, AnimatorReferences::isAttackingHash);
    }
    if (Input::DevKeyDown(Key::C)) {
        AnimatorExtension::SetActiveAnimation(*animator, AnimatorReferences::isIdleHash);
    }
}

void EffectSpawner::Update() {
    if (Input::DevKeyDown(Key::Space)) {
        ability->ExecuteAbility(*castTransform);
    }
}

void HeroActiveAbilityTest::Update() {
    if (testAbility && Input::DevKeyDown(Key::Q)) {
        testAbility->ExecuteAbility(object);
    }
}

void PassiveAbilityTester::Enabled() { TellEach(&PassiveAbilitySO::Register); }
void PassiveAbilityTester::Disabled() { TellEach(&PassiveAbilitySO::Unregister); }

// Takes the method to call, so registering and unregistering walk the same list with the same
// checks. Hero and list should stay the same between the two, or a perk remains registered. A
// missing hero is passed over silently.
void PassiveAbilityTester::TellEach(void (PassiveAbilitySO::*change)(BaseHero&)) const {
    for (PassiveAbilitySO* passive : passiveAbilities) {
        if (!passive) {
            Log::Warning("Null passive ability detected in PassiveAbilityTester");
        } else if (baseHero) {
            (passive->*change)(*baseHero);
        }
    }
}

void OrbitalTurnTest::Activate() {
    if (!orbPrefab || numberOfOrbs <= 0) {
        return;
    }
    if (!orbParent || orbParent->IsDoomed()) {
        orbParent = object.AddChild("OrbitalSpell_Parent");
    }
    for (int i = 0; i < numberOfOrbs; ++i) {
        // Spreads the orbs evenly on a flat circle: three of them stand at 0, 120 and 240 degrees.
        const float angle = 2 * Pi * float(i) / float(numberOfOrbs);
        Instantiate(*orbPrefab, orbParent).SetLocalPosition(Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
    }
    // The orbs are children of this parent and go with it.
    orbParent->DestroyAfter(duration);
}

void OrbitalTurnTest::Update() {
    if (orbParent) {
        // The default 0.3 turns a second makes 108 degrees a second.
        orbParent->Rotate(Vec3::Up * (rotationSpeed * 360 * Time::Delta()));
    }
}

void DummyDamagable::TakeDamage(float /*amount*/, DamageType /*type*/, StatusEffectType /*effect*/,
                                bool /*isCrit*/) const {
    Log::Info("OH NO ITS DAMAGE!!!!");
}

} // namespace orsk::dev
