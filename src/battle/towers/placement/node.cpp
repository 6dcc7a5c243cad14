/*
 * Runs the pads on which towers are built: their tap, their look and their dragging across the
 * grid. AddNode puts the node and its three components on one object and links them through the
 * node. InstantiateTower opens and closes each pad with SetPlacing, and a tap goes back to it and
 * ends, if the tower can be built, in SetTower. A drag begins in OnBeginDrag and ends in
 * FinalizeDragging or CancelDragging, and only a successful drop changes the grid's cells.
 */
#include "battle/towers/placement/node.h"

#include "battle/level/input_manager.h"
#include "battle/towers/placement/grid_manager.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower.h"
#include "engine/effects/ground_mark.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model_view.h"

namespace orsk {
namespace {

// Shared by the pad's pulsing emission and the ring around it, so that both glow alike.
constexpr Color Beckoning = Color::Hex(0xFFD860);
/// Larger than the pad, for a finger.
constexpr Vec3 TapSize{6, 1, 6};

std::string_view RefusalFor(GridManager::CellType type) {
    switch (type) {
    case GridManager::CellType::Occupied: return "This position is already occupied!";
    case GridManager::CellType::Path: return "Cannot place node on path!";
    case GridManager::CellType::Water: return "Cannot place node on water!";
    case GridManager::CellType::Obstacle: return "Cannot place node on obstacle!";
    default: return "Cannot place node here!";
    }
}

} // namespace

// Links the two both ways. The node is marked as occupied before its object is hidden, so anything
// that runs on hiding already finds it taken.
void Node::SetTower(Tower& built) {
    tower = built;
    built.currentNode = this;
    IsOccupied = true;
    object.SetActive(false);
}

// Clears only the node's side of the link; the tower's currentNode is left as it was.
void Node::Vacate() {
    tower = nullptr;
    IsOccupied = false;
    object.SetActive(true);
}

void Node::Enabled() {
    // A node can be unlocked or vacated in the middle of a wait, after SetPlacing went round, so
    // it catches up with the current state here.
    nodeInteractionComponent->SetPlacing(nodeInteractionComponent->CanBeInteracted());
    InputManager::OnInteractableChanged.Add(*nodeInteractionComponent, &NodeInteractionComponent::Deselect);
    InputManager::OnDragUpdate.Add(*nodeDragComponent, &NodeDragComponent::UpdateNodePosition);
    InputManager::OnDragComplete.Add(*nodeDragComponent, &NodeDragComponent::FinalizeDragging);
    InputManager::OnDragCancelled.Add(*nodeDragComponent, &NodeDragComponent::CancelDragging);
}

// Mirrors Enabled. Without it, a node that is hidden and shown again would be subscribed twice and
// would still hear drags while hidden.
void Node::Disabled() {
    InputManager::OnInteractableChanged.RemoveAll(*nodeInteractionComponent);
    InputManager::OnDragUpdate.RemoveAll(*nodeDragComponent);
    InputManager::OnDragComplete.RemoveAll(*nodeDragComponent);
    InputManager::OnDragCancelled.RemoveAll(*nodeDragComponent);
}

bool NodeInteractionComponent::CanBeInteracted() const {
    return InstantiateTower::Instance() && InstantiateTower::Instance()->IsPlacing();
}

void NodeInteractionComponent::SetPlacing(bool placing) {
    // Collider and glow switch together, so a pad takes taps exactly while it beckons.
    collider->SetEnabled(placing);
    NodeVisualController& visuals = *node->nodeVisualController;
    placing ? visuals.ShowNodePlacementEffect() : visuals.HideNodePlacementEffect();
}

void NodeInteractionComponent::Interact() {
    if (CanBeInteracted()) {
        InstantiateTower::Instance()->TryPlaceRewardTowerOnNode(*node);
    }
}

void NodeVisualController::HideNodePlacementEffect() {
    nodePlacementAvaliableEffect->SetActive(false);
    // Update stops touching the emission once the effect is inactive, so the last pulse would stay
    // on the pad without this.
    meshRenderer->material.emission = Color::Clear;
}

void NodeVisualController::Update() {
    if (nodePlacementAvaliableEffect->IsActiveSelf()) {
        // Swings between 0 and 1 about every 1.26 seconds (2π / 5). Real time keeps the pulse
        // going while the game is slowed or paused. Halfway, at 0.5, the alpha is 0.23 and the
        // scale 1.04.
        const float swell = 0.5f + 0.5f * std::sin(Time::RealNow() * 5);
        meshRenderer->material.emission = Beckoning.WithAlpha(Lerp(0.12f, 0.34f, swell));
        nodePlacementAvaliableEffect->SetLocalScale(Lerp(1, 1.08f, swell));
    }
}

void NodeVisualController::SetValidPlacementVisualization(bool isValid) {
    // Uses the tint and leaves the emission to the placement glow, so the two signals do not
    // overwrite each other.
    meshRenderer->material.tint = isValid ? Color::Green : Color::Red;
}

void NodeVisualController::ResetPlacementVisualization() { meshRenderer->material.tint = Color::White; }

void NodeVisualController::PlaySquashStretchEffect() {
    // A second start in mid-bounce would take the squashed scale for the resting one and leave the
    // pad deformed. The bounce lasts 0.35 seconds in all.
    if (std::exchange(squashing, true)) {
        return;
    }
    Object& mesh = meshRenderer->object;
    const Vec3 scale = mesh.LocalScale();
    Tween::Sequence(*this)
        .Then(Tween::Scale(mesh, scale * Vec3{1.3f, 0.7f, 1.3f}, 0.1f))
        .Then(Tween::Scale(mesh, scale * Vec3{0.8f, 1.2f, 0.8f}, 0.1f))
        .Then(Tween::Scale(mesh, scale, 0.15f).Eased(Ease::OutElastic))
        .OnComplete([this] { squashing = false; });
}

void NodeDragComponent::OnBeginDrag() {
    isDragging = true;
    node->nodeInteractionComponent->hasSelected = true;
    node->nodeVisualController->PlaySquashStretchEffect();
}

void NodeDragComponent::UpdateNodePosition(Vec3 position) {
    if (isDragging) {
        const GridManager& grid = *GridManager::Instance();
        node->nodeVisualController->SetValidPlacementVisualization(grid.IsCellPlaceable(grid.WorldToGrid(position)));
        // The pad follows the pointer freely and keeps its own height; it snaps to a cell only
        // when dropped.
        object.SetPosition(position.WithY(Position().y));
    }
}

void NodeDragComponent::FinalizeDragging(Vec3 position) {
    // Both InputManager's event and OnEndDrag lead here, so a second call for the same drag stops
    // here, as do calls meant for another node.
    if (!isDragging) {
        return;
    }
    GridManager& grid = *GridManager::Instance();
    if (const GridCell cell = grid.WorldToGrid(position); grid.IsCellPlaceable(cell)) {
        // The old cell is found from initialPosition, so it must be freed before that is
        // overwritten below.
        grid.FreeCell(grid.WorldToGrid(initialPosition));
        grid.OccupyCell(cell, *node);
        // From now on a cancelled drag returns to this cell.
        initialPosition = grid.GridToWorld(cell).WithY(Position().y);
        object.SetPosition(initialPosition);
    } else {
        Log::Info(RefusalFor(grid.GetCellType(cell)));
        ReturnToInitialPosition();
    }
    StopDragging();
}

void NodeDragComponent::CancelDragging() {
    if (isDragging) {
        ReturnToInitialPosition();
        StopDragging();
    }
}

// The grid needs no repair here, since a refused or cancelled drag has not changed any cell.
void NodeDragComponent::ReturnToInitialPosition() { Tween::Move(object, initialPosition, 0.25f).Eased(Ease::OutBack); }

void NodeDragComponent::StopDragging() {
    isDragging = false;
    node->nodeInteractionComponent->Deselect();
    node->nodeVisualController->ResetPlacementVisualization();
}

Node& AddNode(Object& parent, std::string name, Vec3 position) {
    // Node::Enabled dereferences components that are linked only further down, so it must not run
    // before the links are in place. The guard therefore spans the whole function.
    const Wiring wiring;
    Object& root = parent.AddChild(std::move(name), position);
    root.layer = Layer::Node;
    Node& node = root.Add<Node>();

    auto& interaction = root.Add<NodeInteractionComponent>();
    interaction.node = node;
    interaction.collider = root.Add<BoxCollider>(TapSize);
    node.nodeInteractionComponent = interaction;

    node.nodeDragComponent = root.Add<NodeDragComponent>();
    node.nodeDragComponent->node = node;

    auto& visuals = root.Add<NodeVisualController>();
    // The model sits on a child of its own, so the squash does not scale the root and its tap
    // collider.
    visuals.meshRenderer = AddModel(root.AddChild("Pad"), "build_node");
    Object& glow = AttachEffect(root, "NodeGlow").object;
    GroundMark& ring = glow.Add<GroundMark>(3, Beckoning);
    ring.dashes = 10;
    ring.spin = 40;
    ring.rim = 0.42f;
    ring.glow = 0.25f;
    // The particles and the ring share this object, so one SetActive switches both.
    visuals.nodePlacementAvaliableEffect = glow;
    node.nodeVisualController = visuals;
    return node;
}

} // namespace orsk
