/*
 * Reads the pointer every frame and turns it into taps, ground clicks, holds and drags.
 * RoutePointer drops what the interface covers and hands the rest to one handler for press, hold
 * or release. A press on an interactable acts at once, whereas one on the ground is kept in
 * groundClickPoint and becomes a click only on release. A hold runs on a timer that ends in
 * BeginDragging; from then on draggingObject receives the positions until HandleDragComplete or
 * CancelDragging empties it.
 */
#include "battle/level/input_manager.h"

#include "battle/abilities/ability_manager.h"
#include "battle/abilities/indicator_manager.h"
#include "battle/abilities/spell_button.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "core/common/pointer_over_ui.h"
#include "engine/draw/sprite.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace orsk {

namespace {

constexpr float InterfaceCheckInterval = 0.075f;
constexpr Vec2 FingerTip{15, 3};
/// In world units: a pointer that strays further is no longer holding.
constexpr float HoldSlack = 1;

// Without a pointer ray there is no hit, so callers treat a missing ray and a ray that strikes
// nothing alike.
std::optional<RayHit> CastPointerRay(LayerMask layers) {
    const std::optional<Ray> ray = PointerRay();
    return ray ? CastRay(*ray, Infinity, layers) : std::nullopt;
}

/// Interactables and draggables are components, and are kept as such.
template <class Face> Component* AsComponent(Face& face) { return dynamic_cast<Component*>(&face); }
// Casting null gives null, so an empty reference and a component of another kind both come out as
// null, and one test covers them.
template <class Face> Face* As(const Ref<Component>& component) { return dynamic_cast<Face*>(component.Get()); }

bool IsTowerWaiting() {
    const InstantiateTower* builder = InstantiateTower::Instance();
    return builder && builder->HasPendingRewardTower();
}

/// Tells the indicators, in a scene that has them.
template <class Method, class... Args> void Indicate(Method method, Args... arguments) {
    if (IndicatorManager* indicators = IndicatorManager::Instance()) {
        (indicators->*method)(arguments...);
    }
}

} // namespace

void InputManager::Created() {
    MouseCursor() = {Sprite::Named("hand"), FingerTip};
    UIHelper::SetUICheckInterval(InterfaceCheckInterval);
}

// Choosing a tower card narrows what presses can reach; building and cancelling both have to widen
// it again, or the ground, towers and hero would stay out of reach.
void InputManager::Started() {
    if (InstantiateTower* builder = InstantiateTower::Instance()) {
        builder->OnCreateTowerCardSelected.Add(*this, &InputManager::EnterCreateTowerMode);
        builder->OnTowerBuild.Add(*this, &InputManager::ExitCreateTowerMode);
        builder->OnPlacementCancelled.Add(*this, &InputManager::ExitCreateTowerMode);
    }
}

IInteractable* InputManager::CurrentInteractable() const { return As<IInteractable>(currentInteractable); }

// The ground leaves the mask too, so no ground click can begin in this mode. A spell still being
// aimed is cancelled, so that it does not compete with the tower for the next press.
void InputManager::EnterCreateTowerMode() {
    interactableLayerMask = Layer::Node;
    if (SpellButtonControler* spell = SpellButtonControler::Instance()) {
        spell->ManuelCancelSpellCast();
    }
}

void InputManager::Update() {
    RoutePointer();
    if (Input::PointerDown(MouseButton::Right)) {
        HandleRightButton();
    }
}

void InputManager::RoutePointer() {
    const bool pressed = Input::PointerDown();
    // The finger that a pinch holds still is no tap.
    if (pressed || Input::Touches().size() > 1) {
        // A new press also clears a point left over from an earlier one: a release over the
        // interface never reaches HandleMouseUp, which would otherwise have used it up.
        groundClickPoint.reset();
    }
    // While a reward tower waits to be placed, the interface does not block the pointer. Otherwise
    // a pointer over it ends a hold, but a drag in progress merely gets no updates.
    if (UIHelper::IsPointerOverUIThrottled(Input::PointerPosition(), pressed) && !IsTowerWaiting()) {
        CancelHolding();
    } else if (pressed) {
        HandleMouseDown();
    } else if (Input::PointerHeld()) {
        HandleMouseHeld();
    } else if (Input::PointerUp()) {
        HandleMouseUp();
    }
}

void InputManager::HandleMouseDown() {
    // A locked level is treated like a ray that hit nothing, so no event fires and no click is
    // remembered.
    const std::optional<RayHit> hit = InteractionLocked() ? std::nullopt : CastPointerRay(interactableLayerMask);
    if (!hit) {
        return;
    }
    if (auto* interactable = hit->collider->Get<IInteractable>()) {
        // The ability manager is asked first. If it takes the point, the press is spent on the
        // ability, and the interactable underneath is neither tapped nor made current.
        if (AbilityManager::Instance()->InputController_OnGroundClicked(hit->point)) {
            Indicate(&IndicatorManager::ShowClickIcon, hit->point);
        } else {
            Tap(*interactable);
        }
    } else if (hit->collider->Get<Ground>()) {
        groundClickPoint = hit->point;
        touchStartPos = Input::PointerPosition();
    }
}

void InputManager::Tap(IInteractable& interactable) {
    OnInteract();
    Indicate(&IndicatorManager::HideSkillIndicator);
    // The new one is stored before the event fires, so listeners already find it as current.
    // Tapping A, A, B raises the change once, at B: the first tap has no predecessor and the
    // second no difference.
    const Ref<Component> previous = std::exchange(currentInteractable, AsComponent(interactable));
    if (previous && previous != currentInteractable) {
        OnInteractableChanged();
    }
    interactable.Interact();
}

void InputManager::HandleMouseHeld() {
    // The ray is cast only while something is held or dragged, which spares a physics query on
    // other frames.
    const std::optional<RayHit> ground =
        draggingObject || potentialDragObject ? CastPointerRay(Layer::Ground) : std::nullopt;
    if (!ground) {
        return;
    }
    // Dragging is tested first because potentialDragObject stays set after a drag has begun; the
    // slack would otherwise end it as soon as it moved more than one unit.
    if (auto* dragged = As<IDraggable>(draggingObject)) {
        dragged->OnDrag(DragPosition(*ground));
        OnDragUpdate(DragPosition(*ground));
    } else if (Distance(holdStartPosition, ground->point) > HoldSlack) {
        CancelHolding();
    }
}

void InputManager::HandleMouseUp() {
    // The point is used up whether or not the click counts. With the default threshold, a press at
    // (100, 100) released at (130, 140) has moved exactly 50 pixels and still counts; listeners
    // get the spot where it was pressed.
    const std::optional<Vec3> point = std::exchange(groundClickPoint, std::nullopt);
    if (point && Distance(touchStartPos, Input::PointerPosition()) <= dragThreshold) {
        OnGroundClicked(*point);
        Indicate(&IndicatorManager::ShowClickIcon, *point);
    }
}

void InputManager::HandleRightButton() {
    OnRightMouseButtonPressed();
    Indicate(&IndicatorManager::HideSkillIndicator);
    CancelDragging();
    CancelHolding();
}

void InputManager::CheckDraggable(IInteractable& interactable) {
    if (auto* draggable = dynamic_cast<IDraggable*>(&interactable); draggable && draggable->IsDraggable()) {
        StartHolding(interactable, *draggable);
    } else if (IInteractable* current = CurrentInteractable()) {
        current->Interact();
    }
}

void InputManager::StartHolding(IInteractable& interactable, IDraggable& draggable) {
    // This must be set before the timer starts, because HoldTimer gives up as soon as it finds it
    // null.
    potentialDragObject = AsComponent(interactable);
    if (const std::optional<RayHit> ground = CastPointerRay(Layer::Ground)) {
        holdStartPosition = ground->point;
        Indicate(&IndicatorManager::ShowHoldProgressIndicator, Input::PointerPosition());
    }
    Run(holdTimer, HoldTimer(AsComponent(draggable)));
}

// Keeps a reference because the draggable may be destroyed during the wait. The loop ends either
// when the time is up or when the hold is dropped, so the hold and IsDraggable are both checked
// again before the drag begins.
Routine InputManager::HoldTimer(Ref<Component> draggable) {
    for (float held = 0; held < holdTimeForDrag && potentialDragObject; held += Time::Delta()) {
        Indicate(&IndicatorManager::UpdateHoldProgress, held / holdTimeForDrag);
        co_await NextFrame();
    }
    Indicate(&IndicatorManager::HideHoldProgressIndicator);
    if (auto* ready = As<IDraggable>(draggable); ready && potentialDragObject && ready->IsDraggable()) {
        BeginDragging(*ready);
    }
}

void InputManager::BeginDragging(IDraggable& draggable) {
    draggingObject = AsComponent(draggable);
    draggable.OnBeginDrag();
}

void InputManager::StartDragging(IInteractable& interactable) {
    if (auto* draggable = dynamic_cast<IDraggable*>(&interactable); draggable && !draggingObject) {
        draggingObject = AsComponent(*draggable);
    }
}

void InputManager::HandleDragComplete() {
    // The slot is emptied before anyone is told, so a drag that a handler starts in response is
    // not wiped out afterwards.
    auto* dragged = As<IDraggable>(std::exchange(draggingObject, nullptr));
    if (const std::optional<RayHit> ground = dragged ? CastPointerRay(Layer::Ground) : std::nullopt) {
        dragged->OnEndDrag(DragPosition(*ground));
        OnDragComplete(DragPosition(*ground));
    }
}

void InputManager::CancelDragging() {
    if (auto* dragged = As<IDraggable>(std::exchange(draggingObject, nullptr))) {
        dragged->OnCancelDrag();
        OnDragCancelled();
    }
}

void InputManager::CancelHolding() {
    holdTimer.Stop();
    // A stopped timer never reaches its own call to hide the indicator, so it is hidden here.
    Indicate(&IndicatorManager::HideHoldProgressIndicator);
    auto* held = As<IInteractable>(std::exchange(potentialDragObject, nullptr));
    // A hold that ends with the release of the pointer, before any drag, was really a tap. Ended
    // by straying or by the right button while the pointer stays down, it is simply dropped.
    if (held && !draggingObject && Input::PointerUp()) {
        held->Interact();
    }
}

} // namespace orsk
