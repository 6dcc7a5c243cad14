#pragma once

#include "core/definitions/ability_strategy.h"
#include "engine/math/vector.h"
#include "engine/scene/layer.h"

// What the abilities and spells that act on a circle of the ground have in common.

namespace orsk {

class Template;

/// An ability that is aimed at a circle. The point is that of the latest cast.
class GroundArea : public IExecutableOnGround {
public:
    void SetPosition(Vec3 point) final { position = point.WithY(0); }
    /// Of the circle that the player aims with.
    virtual float AimRadius() const = 0;

protected:
    Vec3 position;
};

/// Deals plain damage to each enemy that the sphere touches.
void HitEnemiesWithin(Vec3 center, float radius, float damage, LayerMask layers = Layer::Enemy);

/// Makes an effect that content may leave out; null when it has.
Object* ShowEffect(const Template* effect, Vec3 position, Object* parent = nullptr);

/// Has a freshly made object removed after that many game seconds.
void SetLifetime(Object& spawned, float seconds);

} // namespace orsk
