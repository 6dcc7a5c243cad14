#pragma once

#include "battle/level/interaction.h"
#include "engine/scene/component.h"

namespace orsk {

class Collider;
class MeshRenderer;
class NodeDragComponent;
class NodeInteractionComponent;
class NodeVisualController;
class Tower;

/// A place for a tower. Its object is hidden while it is locked, and while a tower stands on it.
class Node final : public Component {
public:
    Ref<NodeVisualController> nodeVisualController;
    Ref<NodeDragComponent> nodeDragComponent;
    Ref<NodeInteractionComponent> nodeInteractionComponent;
    bool IsOccupied = false;

    bool IsFree() const { return object.IsActive() && !IsOccupied; }
    void SetTower(Tower& built);
    Tower* GetTower() const { return tower; }
    /// Brings the node back from under its tower.
    void Vacate();

private:
    void Enabled() override;
    void Disabled() override;

    Ref<Tower> tower;
};

/// Takes the tap that places a waiting tower. At other times, taps pass through to the ground.
class NodeInteractionComponent final : public Component, public IInteractable {
public:
    Ref<Node> node;
    Ref<Collider> collider;
    bool hasSelected = false;

    bool CanBeInteracted() const;
    void SetPlacing(bool placing);
    void Interact() override;
    void Deselect() { hasSelected = false; }
};

/// The pad's glow, colour and bounce.
class NodeVisualController final : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    /// Shown while a tower waits to be placed.
    Ref<Object> nodePlacementAvaliableEffect;

    void ShowNodePlacementEffect() { nodePlacementAvaliableEffect->SetActive(true); }
    void HideNodePlacementEffect();
    void SetValidPlacementVisualization(bool isValid);
    void ResetPlacementVisualization();
    void PlaySquashStretchEffect();

private:
    void Update() override;

    bool squashing = false;
};

/// Moves its node from cell to cell of the placement grid.
class NodeDragComponent final : public Component, public IDraggable {
public:
    Ref<Node> node;

    void OnBeginDrag() override;
    void OnDrag(Vec3 position) override { UpdateNodePosition(position); }
    void OnEndDrag(Vec3 position) override { FinalizeDragging(position); }
    void OnCancelDrag() override { CancelDragging(); }
    bool IsDraggable() const override { return true; }

    // These do nothing unless this node is the one being dragged.
    void UpdateNodePosition(Vec3 position);
    void FinalizeDragging(Vec3 position);
    void CancelDragging();
    void ReturnToInitialPosition();

private:
    void Created() override { initialPosition = Position(); }
    void StopDragging();

    bool isDragging = false;
    Vec3 initialPosition;
};

Node& AddNode(Object& parent, std::string name, Vec3 position);

} // namespace orsk
