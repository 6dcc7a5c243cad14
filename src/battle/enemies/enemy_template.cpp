/*
 * Assembles an enemy from its template: collider, model, motor, and then the parts that the motor
 * refers to. Build is the same for every kind; a kind differs by the motor that its AddMotor
 * returns. The motor comes before the other parts because they take it in their constructors, and
 * its references are filled in as those parts are made.
 */
#include "battle/enemies/enemy_template.h"

#include "battle/castle/castle_health.h"
#include "battle/enemies/damagable_sensor.h"
#include "battle/enemies/damage_listener.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_look.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/enemies/loot/enemy_loot.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/collider.h"

namespace orsk {

namespace {

Object& AddHiddenEffect(Object& root, std::string_view name) {
    Object& effect = AttachEffect(root, name).object;
    effect.SetActive(false);
    return effect;
}

} // namespace

void EnemyTemplate::Build(Object& root) const {
    root.layer = Layer::Enemy;
    root.tag = "enemy";
    // Raised by its own radius, so that the sphere rests on the ground: a radius of 1 covers
    // heights from 0 to 2.
    root.Add<SphereCollider>(radius, Vec3::Up * radius);
    ModelView& view = AddAnimatedModel(root.AddChild("Model"), *model);

    EnemyMotor& enemy = AddMotor(root, view);
    enemy.InnitData = definition;
    enemy.EnemyVitalParameters = definition->EnemyVitalData;
    enemy.IsBoss = IsBoss();
    enemy.initialYPosition = initialYPosition;
    enemy.animator = view.animator;
    // Its constructor listens to the motor's animator, which must therefore be set already.
    view.object.Add<EnemyAnimationReceiver>(enemy);

    // The last stretch to a castle is crawled, so the sensor touches the gate only once that is within reach.
    const float senses = definition->EnemyVitalData->CastleReach() - CastleHealthComponent::GateRadius;
    // With a reach of 3 and a gate radius of 1, say, the sensor gets 2, and touches the gate when
    // the centres are 3 apart.
    enemy.damagableSensor = AddDamagableSensor(root, senses, Layer::Castle);
    enemy.speedModifier = root.Add<SpeedModifier>(enemy);
    enemy.stunModifier = root.Add<StunModifer>(enemy);
    enemy.statusEffectHandler = root.Add<StatusEffectHandler>(enemy);
    enemy.damageListener = AddDamageListener(enemy, height * 1.3f + 1, showsDamageTotal);
    root.Add<EnemyLoot>(enemy, root.Add<EnemyTierComponent>(enemy));

    // Comes after the status effect handler, whose event the look's constructor subscribes to.
    root.Add<EnemyLook>(enemy, view, height);
    enemy.iceTrailVFX = AddHiddenEffect(root, "FrostTrail");
    enemy.healVFX = AddHiddenEffect(root, "Heal");
    enemy.deathEffect = Assets::Get<Template>("DeathVFX");
}

EnemyMotor& EnemyTemplate::AddMotor(Object& root, ModelView& /*view*/) const { return root.Add<EnemyMotor>(); }

void EnemyTemplate::Fields(Archive& a) {
    a.Require("model", model)("radius", radius)("height", height)("initialYPosition", initialYPosition);
    a("showsDamageTotal", showsDamageTotal);
}

void EnemyTemplate::Check(Problems& problems) const {
    // Build takes the stats from the definition, which Fields does not read, so a template that no
    // enemy names cannot be built.
    problems.Require(definition, "no enemy has it as its EnemyPrefab");
    // This event is what the receiver on the model turns into ActivateWeapon. Without it the clip
    // would play and no blow would follow.
    problems.Require(model->HasClipEvent("attack", "Attack"), "its model's attack clip must raise Attack");
}

void BuildDeathEffect(Object& root) { AttachEffect(root, "DeathPuff"); }

} // namespace orsk
