/*
 * Turns recipes for missiles into objects. Each Build lays down the shared look, collider, pool
 * lifetime and body through BuildBody and then adds the component that gives the missile its
 * behaviour. The finished missile keeps a reference to its recipe and calls ShowHit and SoundHit
 * on it at impact.
 */
#include "battle/towers/projectiles/missile_templates.h"

#include "battle/towers/projectiles/bombs.h"
#include "battle/towers/projectiles/projectile.h"
#include "core/pools/pooled_effect.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_data.h"
#include "engine/data/archive.h"
#include "engine/effects/lines.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace orsk {

void MissileTemplate::ShowHit(Vec3 position) const {
    if (HitVFX) {
        PlayPooledEffect(*HitVFX, position, hitScale);
    }
}

void MissileTemplate::SoundHit(Vec3 position) const { Sound(SFXToHitTag.Get()).PlayAt(position); }

void MissileTemplate::Fields(Archive& a) {
    a.Require("model", model)("scale", scale)("radius", radius)("maxLifetime", maxLifetime);
    a("trailColor", trailColor)("trailWidth", trailWidth)("trailSeconds", trailSeconds)("trailEffect", trailEffect);
    a("HitVFX", HitVFX)("hitScale", hitScale)("SFXToHitTag", SFXToHitTag);
}

void MissileTemplate::BuildLook(Object& root) const {
    Object& look = root.AddChild("Model");
    // Only the child is scaled, so the collider's radius and the trail's width stay in world units
    // whatever the model's scale.
    look.SetLocalScale(scale);
    AddModel(look, *model);
    // The default colour is fully transparent, which means no trail.
    if (trailColor.a > 0) {
        root.Add<MotionTrail>(trailColor, trailWidth, trailSeconds);
    }
    if (trailEffect) {
        AttachEffect(root, trailEffect->AssetName());
    }
}

Body& MissileTemplate::BuildBody(Object& root, Layer layer) const {
    BuildLook(root);
    root.layer = layer;
    root.Add<SphereCollider>(radius);
    // The recipe's lifetime is handed to the pool component, which a projectile switches off
    // during guided flights.
    root.Add<Poolable>().maxLifetime = maxLifetime;
    return root.Add<Body>();
}

void ProjectileTemplate::Build(Object& root) const {
    Body& body = BuildBody(root, Layer::Projectile);
    root.Add<ViewWatcher>();
    Projectile& projectile = kind == Kind::HealArrow    ? root.Add<HealArrow>()
                             : kind == Kind::SpeedArrow ? root.Add<SpeedArrow>()
                                                        : root.Add<Projectile>();
    // Set here and not in a constructor, unlike the bombs. Both fields must be there before the
    // projectile first leaves the pool, as OnGetFromPool reads them.
    projectile.data = this;
    projectile.Rb = body;
}

void ProjectileTemplate::Fields(Archive& a) {
    MissileTemplate::Fields(a);
    a("kind", kind)("moveSpeed", moveSpeed)("layerMaskToCheck", layerMaskToCheck);
    a("useCurvedTrajectory", useCurvedTrajectory)("arcHeight", arcHeight)("maxArcHeight", maxArcHeight);
    a("isHoming", isHoming)("homingTurnSpeed", homingTurnSpeed)("homingStartDelay", homingStartDelay);
}

void ProjectileTemplate::Check(Problems& problems) const {
    // The flight code divides by this speed to work out travel times.
    problems.Require(moveSpeed > 0, "moveSpeed must be above 0");
    // Every hit of a projectile plays this sound without testing for it.
    problems.Require(SFXToHitTag, "a projectile needs a SFXToHitTag");
}

void BombTemplate::Build(Object& root) const {
    // Must come before the Bomb is added, whose constructor fetches the Body from the object.
    BuildBody(root, Layer::Bomb);
    root.Add<Bomb>(*this);
}

void BombTemplate::Fields(Archive& a) {
    MissileTemplate::Fields(a);
    a("explodeRange", explodeRange)("throwForce", throwForce);
}

void IceBombTemplate::Build(Object& root) const {
    // The same order as for the Bomb: IceBomb's constructor needs the Body too.
    BuildBody(root, Layer::Bomb);
    root.Add<IceBomb>(*this);
}

void IceBombTemplate::Fields(Archive& a) {
    MissileTemplate::Fields(a);
    a("explodeRange", explodeRange);
}

} // namespace orsk
