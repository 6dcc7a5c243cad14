#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace orsk {

class Collider;
class ColliderGrid;

/// The layers that a collider on `layer` hears of, unless it says otherwise. Sensor touches Enemy, Hero, Castle and
/// Tower; Projectile touches Enemy; EnemyProjectile Hero and Castle; Bomb Enemy and Ground; Area Enemy, Hero and
/// Tower; and each the other way round.
LayerMask ContactsOf(Layer layer);

/// An event of a collider. Physics does no work for a collider until one of these has a handler.
template <class... Args> class ColliderEvent : Event<Args...> {
public:
    explicit ColliderEvent(Collider& of) : collider(of) {}

    template <class Owner, class Handler> void Add(Owner& owner, Handler handler);
    using Event<Args...>::Remove;
    using Event<Args...>::RemoveAll;
    using Event<Args...>::IsEmpty;
    using Event<Args...>::operator();

private:
    Collider& collider;
};

/// A shape that queries find and that reports contacts; nothing ever bounces off one. It follows its object's pose
/// and scale. The object's layer is read when the collider is enabled or moved.
class Collider : public Component {
public:
    // Raised in the physics step with the other collider. Disabling or destroying either one gives no exit.
    ColliderEvent<Collider&> OnEnter{*this};
    ColliderEvent<Collider&> OnStay{*this};
    ColliderEvent<Collider&> OnExit{*this};
    /// The pointer went down on this collider, and not on the interface. Only colliders that listen are in the way.
    ColliderEvent<> OnPress{*this};

    /// Hears of these layers in place of `ContactsOf` its own. Narrow it wherever there are many of a kind.
    Collider& Touch(LayerMask layers);
    Vec3 Center() const { return center; }
    Collider& SetCenter(Vec3 localCenter);

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().Enclosure(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

protected:
    explicit Collider(Vec3 localCenter);
    /// Has the shape read again before the next query.
    void Invalidate();

private:
    friend class ColliderGrid;
    friend class Space;
    template <class...> friend class ColliderEvent;

    void Enabled() final;
    void Disabled() final;
    void Moved() final { Invalidate(); }
    void Listen(bool forPress);

    /// Counts up with each enabling, which makes it a new collider to contacts. 0 while disabled.
    std::uint64_t life = 0;
    Shape shape;
    ColliderGrid* grid = nullptr;
    int cell = 0;
    int lifeSlot = 0;
    int memberSlot = 0;
    int staleSlot = -1;

    Vec3 center;
    std::optional<LayerMask> touches;
    bool listens = false;
};

/// A ball: the shape of enemies, heroes and shots, and of the sensors that notice them.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float localRadius = 0.5f, Vec3 localCenter = {})
        : Collider(localCenter), radius(localRadius) {}

    float Radius() const { return radius; }
    void SetRadius(float localRadius) { radius = localRadius, Invalidate(); }
    /// Scaled by the object's largest axis.
    Shape WorldShape() const override;

private:
    float radius;
};

/// A box `size` across that turns with its object, such as the ground, a building spot or a laser's beam.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 localSize = Vec3::One, Vec3 localCenter = {}) : Collider(localCenter), size(localSize) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize) { size = localSize, Invalidate(); }
    Shape WorldShape() const override;

private:
    Vec3 size;
};

template <class... Args>
template <class Owner, class Handler>
void ColliderEvent<Args...>::Add(Owner& owner, Handler handler) {
    Event<Args...>::Add(owner, std::move(handler));
    collider.Listen(sizeof...(Args) == 0);
}

} // namespace orsk
