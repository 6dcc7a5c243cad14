#pragma once

#include "battle/level/interaction.h"
#include "engine/base/event.h"
#include "engine/physics/queries.h"
#include "engine/scene/singleton.h"

namespace orsk {

/// Turns the pointer into taps on towers, nodes and the hero, clicks on the ground, aimed abilities and drags.
class InputManager final : public Singleton<InputManager> {
public:
    /// On the release of a press that landed on the ground and has hardly moved.
    static inline StaticEvent<Vec3> OnGroundClicked;
    /// First in every press on an interactable, unless an ability is being aimed.
    static inline StaticEvent<> OnInteract;
    /// Before another interactable than the last one is tapped.
    static inline StaticEvent<> OnInteractableChanged;
    static inline StaticEvent<> OnRightMouseButtonPressed;
    static inline StaticEvent<Vec3> OnDragUpdate;
    static inline StaticEvent<Vec3> OnDragComplete;
    static inline StaticEvent<> OnDragCancelled;

    float holdTimeForDrag = 0.5f;
    /// How far up the map a dragged thing is held, so that the finger does not hide it.
    float mobileDragOffset = 20;
    /// The pixels that a press may travel and still be a click.
    float dragThreshold = 50;

    /// While locked, presses are ignored. The lock outlives the scene.
    static bool InteractionLocked() { return locked; }
    static void SetInteractionLock(bool state) { locked = state; }

    /// The last one tapped; null before the first tap, and once it is destroyed.
    IInteractable* CurrentInteractable() const;

    /// From now on presses reach only build nodes.
    void EnterCreateTowerMode();
    void ExitCreateTowerMode() { interactableLayerMask = DefaultMask; }

    // ---- Hold to drag. No press begins a hold: a caller does.
    /// Holds it if it can be dragged, and otherwise taps the current interactable.
    void CheckDraggable(IInteractable& interactable);
    void StartHolding(IInteractable& interactable, IDraggable& draggable);
    void BeginDragging(IDraggable& draggable);
    /// Without telling it.
    void StartDragging(IInteractable& interactable);
    void HandleDragComplete();
    void CancelDragging();
    void CancelHolding();

private:
    static constexpr LayerMask DefaultMask = Layer::Ground | Layer::Tower | Layer::Node | Layer::Hero;

    void Created() override;
    void Started() override;
    void Update() override;

    void RoutePointer();
    void HandleMouseDown();
    void HandleMouseHeld();
    void HandleMouseUp();
    void HandleRightButton();
    void Tap(IInteractable& interactable);
    Routine HoldTimer(Ref<Component> draggable);
    Vec3 DragPosition(const RayHit& ground) const { return ground.point + Vec3::Forward * mobileDragOffset; }

    static inline Static<bool> locked{false};

    LayerMask interactableLayerMask = DefaultMask;
    Ref<Component> currentInteractable;

    /// The ground under a press that waits for its release.
    std::optional<Vec3> groundClickPoint;
    Vec2 touchStartPos;

    Ref<Component> potentialDragObject;
    Ref<Component> draggingObject;
    Vec3 holdStartPosition;
    RoutineHandle holdTimer;
};

} // namespace orsk
