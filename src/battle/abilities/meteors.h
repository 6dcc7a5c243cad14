#pragma once

#include "engine/scene/component.h"

// Blasts that spare nothing: they also hurt the hero and the castles, so the meteor spell uses neither.

namespace orsk {

class Template;

/// Falls to a point, and explodes there.
class Meteor final : public Component {
public:
    float fallSpeed = 20;
    Ref<const Template> impactEffect;

    void Setup(Vec3 targetPosition, float damageAmount, float impactRadius);

private:
    Routine Fall(Vec3 target, float damage, float radius);
};

/// Explodes where it stands, after a delay.
class MeteorImpact final : public Component {
public:
    void Initialize(float damageAmount, float radius, float delay, const Template* vfx);
    void Explode();

private:
    float damage = 0;
    float impactRadius = 0;
    Ref<const Template> explosionVFX;
};

} // namespace orsk
