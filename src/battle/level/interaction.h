#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// Marks a collider as ground, on which the hero walks and abilities land.
class Ground final : public Component {};

/// Something in the world that answers a tap. It shares its object with a collider on the layer Tower, Node or Hero.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};

/// Something that can be held and then dragged over the ground.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual void OnBeginDrag() = 0;
    virtual void OnDrag(Vec3 position) = 0;
    virtual void OnEndDrag(Vec3 position) = 0;
    virtual void OnCancelDrag() = 0;
    virtual bool IsDraggable() const = 0;
};

} // namespace orsk
