/*
 * Turns content into live objects: `Fields` binds the numbers, `Check` refuses combinations that
 * cannot work, and `Build` puts components on the root. Each kind's `Build` reaches `AddLook`
 * exactly once, either directly or through `AddTrigger`, so a new kind must not call both. What is
 * seen hangs on a child, while the behaviour and the trigger sit on the root and are not touched
 * when the look shrinks or moves.
 */
#include "battle/abilities/props.h"

#include "battle/abilities/area.h"
#include "battle/abilities/fields.h"
#include "battle/abilities/summons.h"
#include "battle/hazards/enemy_areas.h"
#include "battle/heroes/hero_projectile.h"
#include "core/lifetime/timed_removal.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_data.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/effects/lines.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace orsk {
namespace {

constexpr float ShrinkSeconds = 0.2f;

/// Shrinks a prop's look to nothing just before the prop is removed, whoever has set its lifetime.
class ShrinkAway final : public Component {
    // The lifetime is looked up on the parent here and not in `AddLook`, because a maker may set
    // it after the build, as the damage zone spell does. Without that component nothing shrinks.
    void Started() override {
        if (const auto* removal = object.Parent()->Get<DestroyAfterDuration>()) {
            // A Duration of 3 starts the shrink at 2.8 and ends it at 3. A Duration under 0.2
            // gives a delay of 0, and the prop is removed before it has fully shrunk.
            const float delay = Max(removal->Duration - ShrinkSeconds, 0);
            Tween::Scale(object, 0, ShrinkSeconds).Delay(delay).Eased(Ease::InQuad).RealTime(false);
        }
    }
};

class SlowZoneTemplate final : public TriggerTemplate {
    void Build(Object& root) const override { root.Add<SlowZoneArea>(AddTrigger(root)); }
};

class SpellZoneTemplate final : public TriggerTemplate {
    void Build(Object& root) const override {
        AddTrigger(root);
        // Gets no numbers here: whoever makes the zone writes them onto the component afterwards,
        // as SpellDamageZoneSO does.
        root.Add<EnemyDamageArea>();
    }
};

/// Hurts each enemy that it passes through: an orb, or a shot of a volley.
class HitObjectTemplate final : public TriggerTemplate {
    float DamageAmount = 0;
    bool flies = false;

    void Build(Object& root) const override {
        AddTrigger(root, Layer::Projectile);
        root.Add<EnemyHitObject>().DamageAmount = DamageAmount;
        // The body only keeps gravity off. No speed is set here, so that has to come from whoever
        // launches it.
        if (flies) {
            root.Add<Body>().useGravity = false;
        }
    }

    void Fields(Archive& a) override {
        TriggerTemplate::Fields(a);
        a("DamageAmount", DamageAmount)("flies", flies);
    }

    // The default lifetime of 0 is fine for an orb that stays with its maker, but a flying shot
    // may hit nothing that would end it.
    void Check(Problems& problems) const override { problems.Require(!flies || lifetime > 0, "would fly for ever"); }
};

class HeroBoltTemplate final : public TriggerTemplate {
    float moveSpeed = 15;
    float arcHeight = 2.5f;
    float homingTurnSpeed = 2.5f;
    float homingStartDelay = 0.2f;
    Ref<const Template> hitEffect;

    void Build(Object& root) const override {
        SphereCollider& trigger = AddTrigger(root, Layer::Projectile);
        auto& bolt = root.Add<HeroProjectile>(root.Add<Body>(), trigger);
        bolt.moveSpeed = moveSpeed;
        bolt.arcHeight = arcHeight;
        bolt.homingTurnSpeed = homingTurnSpeed;
        bolt.homingStartDelay = homingStartDelay;
        // Made with the bolt and kept inactive as its child, so a hit only has to switch it on.
        // The template is dereferenced here, hence the `Require` in `Fields`.
        bolt.hitParticleObject = Instantiate(*hitEffect, &root);
        bolt.hitParticleObject->SetActive(false);
    }

    void Fields(Archive& a) override {
        TriggerTemplate::Fields(a);
        a("moveSpeed", moveSpeed)("arcHeight", arcHeight)("homingTurnSpeed", homingTurnSpeed);
        a("homingStartDelay", homingStartDelay).Require("hitEffect", hitEffect);
    }

    void Check(Problems& problems) const override { problems.Require(lifetime > 0, "a miss would fly for ever"); }
};

class ShooterTemplate final : public PropTemplate {
    Ref<const Template> projectilePrefab;
    float detectionRadius = 10;
    /// From where it is summoned, so that it does not stand inside its summoner.
    Vec3 offset;

    void Build(Object& root) const override {
        // The move comes before `AddLook`, which plays the sound at the root's position.
        root.Translate(offset);
        // Towards the player, until it has a target.
        root.SetRotation(Quat::Euler(0, 180, 0));
        auto& shooter = root.Add<ShooterController>();
        shooter.view = AddLook(root).GetInChildren<ModelView>();
        // The fire point hangs on the root and not on the look, so the scale and height that
        // `AddLook` gives the model are applied again by hand. A muzzle 1 up, with a modelScale of
        // 2 and a height of 0.5, puts it 2.5 up.
        shooter.firePoint = root.AddChild("FirePoint", model->Socket("muzzle") * modelScale + Vec3::Up * height);
        shooter.projectilePrefab = projectilePrefab;
        shooter.detectionRadius = detectionRadius;
    }

    void Fields(Archive& a) override {
        PropTemplate::Fields(a);
        a.Require("projectilePrefab", projectilePrefab)("detectionRadius", detectionRadius)("offset", offset);
    }

    void Check(Problems& problems) const override { problems.Require(model, "needs a model"); }
};

class FireOrbTemplate final : public PropTemplate {
    void Build(Object& root) const override {
        AddLook(root);
        root.Add<FireOrbController>();
    }
};

/// A prop that comes out of the sky onto its place, which is marked meanwhile. It does no harm itself.
class FallingTemplate final : public PropTemplate {
    Vec3 from;
    float fallTime = 1;
    Ref<const Template> mark;

    void Build(Object& root) const override {
        Object& look = AddLook(root);
        // Only the look falls; the root stays at the place of impact and carries the mark. This
        // replaces the height that `AddLook` gave, and the tween ends at the root itself. With
        // InQuad, half the time covers a quarter of the way, so it gathers speed like a real fall.
        look.SetLocalPosition(from);
        look.LookAt(root.Position());
        Tween::MoveLocal(look, {}, fallTime).Eased(Ease::InQuad).RealTime(false);
        Instantiate(*mark, &root);
        // Takes the look and the mark along with the root, at the moment of landing.
        root.DestroyAfter(fallTime);
    }

    void Fields(Archive& a) override {
        PropTemplate::Fields(a);
        a.Require("from", from)("fallTime", fallTime).Require("mark", mark);
    }
};

} // namespace

void PropTemplate::Part::Fields(Archive& a) { a.Require("effect", effect)("at", at)("scale", scale); }

void PropTemplate::Fields(Archive& a) {
    a("model", model)("modelScale", modelScale)("effects", effects)("height", height)("trail", trail);
    a("sound", sound)("lifetime", lifetime);
}

// The scale of the model stays on its own child, so `modelScale` does not stretch the effects;
// each part has its own scale and its own place relative to the look. A lifetime of 0 sets no
// removal here.
Object& PropTemplate::AddLook(Object& root) const {
    Object& look = root.AddChild("Look", Vec3::Up * height);
    look.Add<ShrinkAway>();
    if (model) {
        AddModel(look.AddChild("Model"), *model).object.SetLocalScale(modelScale);
    }
    for (const Part& part : effects) {
        Object& effect = Instantiate(*part.effect, &look);
        effect.SetLocalPose({part.at, {}, Vec3::All(part.scale)});
    }
    if (trail) {
        look.Add<MotionTrail>(*trail, 0.5f * modelScale);
    }
    if (lifetime > 0) {
        SetLifetime(root, lifetime);
    }
    Sound(sound).PlayAt(root.Position());
    return look;
}

void TriggerTemplate::Fields(Archive& a) {
    PropTemplate::Fields(a);
    a("radius", radius);
}

SphereCollider& TriggerTemplate::AddTrigger(Object& root, Layer layer) const {
    AddLook(root);
    root.layer = layer;
    // The sphere is raised by the same height as the look, so what is seen and what touches stay
    // together. It is returned for the components that take their trigger when they are added.
    auto& sphere = root.Add<SphereCollider>(radius, Vec3::Up * height);
    sphere.Touch(Layer::Enemy);
    return sphere;
}

void FieldZoneTemplate::Build(Object& root) const {
    auto& field = root.Add<ElectricFieldZone>(AddTrigger(root));
    // The lifetime serves twice: `AddLook` has already used it for the removal of the root, and
    // the field gets the same span as its duration.
    field.duration = lifetime;
    field.damageAmount = damageAmount;
    field.tickInterval = tickInterval;
}

void FieldZoneTemplate::Fields(Archive& a) {
    TriggerTemplate::Fields(a);
    a("damageAmount", damageAmount)("tickInterval", tickInterval);
}

void FieldZoneTemplate::Check(Problems& problems) const {
    problems.Require(lifetime > 0 && tickInterval > 0, "needs a lifetime and a tickInterval");
}

void RegisterPropAssets(AssetTypes& types) {
    // The kinds in the unnamed namespace can be named only in this source, so a new one has to
    // join this list.
    types.Add<PropTemplate, SlowZoneTemplate, SpellZoneTemplate, FieldZoneTemplate, HitObjectTemplate, HeroBoltTemplate,
              ShooterTemplate, FireOrbTemplate, FallingTemplate>();
}

} // namespace orsk
