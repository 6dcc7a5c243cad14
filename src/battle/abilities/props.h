#pragma once

#include "engine/math/color.h"
#include "engine/scene/template.h"

// The things that heroes, abilities and spells put into a level. Content gives each its look and its sound, and the
// kinds in props.cpp add what it does.

namespace orsk {

class AssetTypes;
class Effect;
class Model;
class SoundData;
class SphereCollider;

/// A model, effects and a sound that appear together. One with a lifetime shrinks away at its end.
class PropTemplate : public Template {
public:
    struct Part {
        Ref<const Effect> effect;
        Vec3 at;
        float scale = 1;

        void Fields(Archive& a);
    };

    Ref<const Model> model;
    float modelScale = 1;
    std::vector<Part> effects;
    /// Of the model and the effects above the object.
    float height = 0;
    /// A streak of this colour follows it.
    std::optional<Color> trail;
    Ref<const SoundData> sound;
    /// In game seconds. At 0 it is left to whoever makes it.
    float lifetime = 0;

    void Build(Object& root) const override { AddLook(root); }
    void Fields(Archive& a) override;

protected:
    /// Returns the child that holds all that is seen.
    Object& AddLook(Object& root) const;
};

/// A prop with a sphere that touches enemies.
class TriggerTemplate : public PropTemplate {
public:
    float radius = 1;

    void Fields(Archive& a) override;

protected:
    SphereCollider& AddTrigger(Object& root, Layer layer = Layer::Area) const;
};

/// One patch of a trail.
class FieldZoneTemplate final : public TriggerTemplate {
public:
    float damageAmount = 20;
    float tickInterval = 0.5f;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterPropAssets(AssetTypes& types);

} // namespace orsk
