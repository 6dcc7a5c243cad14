/*
 * Shows a tower's card over the loadout and flies it to the chosen slot. Show prepares the card
 * and lifts the slots above the backdrop, OnEquipSlotClicked starts the flight, and Land has the
 * swap written and closes the panel. Hide is the one way back from any of these stages: it returns
 * the slots and resets the state. The pending ID carries the tower from Show to Land, and
 * `isAnimating` turns away new requests while the card is in the air.
 */
#include "menu/collection/tower_swap_panel.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "menu/collection/collection_screen.h"
#include "menu/collection/collection_slot.h"
#include "menu/collection/loadout_strip.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"

namespace orsk {

UIReparentSnapshot UIReparentSnapshot::Capture(const Widget& widget) {
    const Object& object = widget.object;
    // The values are matched by position, so their order must follow the members of the struct.
    return {object.Parent(), object.SiblingIndex(), widget.AnchorMin(),  widget.AnchorMax(),    widget.Pivot(),
            widget.Offset(), widget.WantedSize(),   object.LocalScale(), object.LocalRotation()};
}

void UIReparentSnapshot::Restore(Widget& widget) const {
    // The parent comes first, because the sibling index counts among that parent's children. The
    // remaining values then undo whatever the stay elsewhere changed.
    widget.object.SetParent(Parent, Keep::Local);
    widget.object.SetSiblingIndex(SiblingIndex);
    widget.SetAnchors(AnchorMin, AnchorMax);
    widget.SetPivot(Pivot);
    widget.SetOffset(AnchoredPosition);
    widget.SetSize(SizeDelta);
    widget.object.SetLocalScale(LocalScale);
    widget.object.SetLocalRotation(LocalRotation);
}

void TowerSwapPanelView::Created() { EquipManager::swapPanel = this; }

void TowerSwapPanelView::Update() {
    if (IsPanelActive() && Input::KeyDown(Key::Escape)) {
        Hide();
    }
}

bool TowerSwapPanelView::IsPanelActive() const { return panel->IsActive(); }

bool TowerSwapPanelView::CanShow(const std::string& instanceID) const {
    return CollectionUIController::Instance()->FindCollectionSlotForInstance(instanceID) != nullptr;
}

void TowerSwapPanelView::ShowAndAutoSelect(const std::string& instanceID, int targetSlotIndex) {
    if (!isAnimating) {
        Show(instanceID);
        // Set after Show, which writes its own instruction asking for a choice.
        instructionText->SetText("Equipping...");
        OnEquipSlotClicked(targetSlotIndex);
    }
}

void TowerSwapPanelView::Show(const std::string& instanceID) {
    if (isAnimating) {
        return;
    }
    pendingInstanceID = instanceID;
    instructionText->SetText("Select a card to be replaced");
    // Both lookups are dereferenced, so the ID must be that of an owned tower with a known
    // definition.
    const GameEntityInstanceData& tower = *FindOwnedInstance(instanceID, EntityType::Tower);
    previewCard->Setup(SlotItem::Of(tower, *FindDefinition(tower.DefinitionID, EntityType::Tower)));
    previewCard->UpdateUpgradeArrow(false);
    panel->SetActive(true);
    // An earlier flight leaves the card at a slot with a scale of 1, so its place and size are
    // reset for each showing.
    previewCard->SetOffset({});
    previewCard->object.SetLocalScale(previewStartScale);
    LiftSlots();
    EquipSlotUI::Instance()->HighlightSlots(true, true);
}

void TowerSwapPanelView::LiftSlots() {
    // The slots are already lifted. Capturing them again would record the transfer container as
    // their home, and Hide would put them back there.
    if (!reparentSnapshots.empty()) {
        return;
    }
    // All are measured before any leaves, as the row closes up behind each.
    for (CollectionSlotUI* slot : EquipSlotUI::Instance()->towerSlotUIs) {
        // Running tweens are finished first, so that the snapshot holds a resting place and not a
        // point halfway.
        Tween::CompleteAll(slot->object);
        reparentSnapshots.emplace_back(slot, UIReparentSnapshot::Capture(*slot));
    }
    panel->LayoutNow();
    for (const auto& [slot, snapshot] : reparentSnapshots) {
        // Keeping the world placement leaves the slots where the player sees them, although their
        // parent changes.
        slot->object.SetParent(&transferContainer->object, Keep::World);
    }
    panel->LayoutNow();
}

void TowerSwapPanelView::OnEquipSlotClicked(int slotIndex) {
    if (isAnimating) {
        return;
    }
    if (pendingInstanceID.empty()) {
        Log::Warning("[TowerSwapPanelView] No pending instance ID!");
        return;
    }
    const auto& slots = EquipSlotUI::Instance()->towerSlotUIs;
    if (slotIndex < 0 || slotIndex >= Count(slots)) {
        Log::Warning("[TowerSwapPanelView] Invalid slot index: {0}", slotIndex);
        return;
    }
    isAnimating = true;
    Audio::Play("Whoosh");
    // Move and scale run side by side. The swap waits for the end of the sequence, so killing the
    // tween in Hide leaves the loadout as it was.
    Tween::Sequence(previewCard->object)
        .Then(Tween::Move(*previewCard, slots[slotIndex]->Position(), animationDuration).Eased(moveEase))
        .With(Tween::Scale(*previewCard, 1, animationDuration))
        .OnComplete([this, slotIndex] { Land(slotIndex); });
}

void TowerSwapPanelView::Land(int slotIndex) {
    // Copied because Hide clears the pending ID, which is still needed for the check below.
    const std::string instanceID = pendingInstanceID;
    EquipManager::PerformTowerSwap(instanceID, slotIndex);
    Hide();
    CollectionUIController::Redraw();
    // The swap's outcome is read back from the manager, so sound and sparkle appear only if the
    // tower really is equipped.
    if (EquipManager::IsTowerEquipped(instanceID)) {
        Audio::Play("Build");
        Sparkle(*EquipSlotUI::Instance()->towerSlotUIs[slotIndex], 170, Theme::Get().trim);
    }
}

void TowerSwapPanelView::Hide() {
    Tween::KillAll(previewCard->object);
    EquipSlotUI::Instance()->HighlightSlots(false, false);
    // Emptying the list lets the next Show capture afresh. Slots return in the order of capture,
    // so sibling indexes 0, 1 and 2 are filled from the front and each one lands in its old place.
    for (const auto& [slot, snapshot] : std::exchange(reparentSnapshots, {})) {
        snapshot.Restore(*slot);
    }
    panel->SetActive(false);
    pendingInstanceID.clear();
    isAnimating = false;
}

TowerSwapPanelView& BuildTowerSwapPanel(Object& canvas) {
    Group& root = AddGroup(canvas, "TowerSwap").Cover();
    // The view sits on the root, which stays active, while showing and hiding switch only the
    // panel inside it.
    TowerSwapPanelView& view = root.object.Add<TowerSwapPanelView>();
    Group& panel = AddGroup(root, "Panel").Cover().Inactive();
    view.panel = panel;
    AddBackdrop(panel).paint.top.a = 0.88f;
    // Added after the backdrop, so that the lifted slots are drawn above it.
    view.transferContainer = AddGroup(panel, "Slots").Cover();

    Group& stage = AddColumn(panel, "Stage").Between({0.38f, 0}, {1, 1}).Gap(Theme::Get().largeGap);
    view.instructionText = AddLabel(stage, "Instruction", {}, TextStyle::Title);
    Group& stand = AddGroup(stage, "Stand").Sized(520);
    AddTurningRays(stand, 900, Theme::Get().trim);
    view.previewCard = AddCollectionSlot(stand, "Preview").Sized(184, 228).PassingTaps();
    AddButton(stage, "Cancel", "Cancel", Tone::Danger).Does(view, &TowerSwapPanelView::Hide);
    return view;
}

} // namespace orsk
