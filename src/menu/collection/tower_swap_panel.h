#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/ease.h"
#include "progress/loadout/equip_manager.h"

namespace orsk {

class CollectionSlotUI;
class Label;
class Widget;

/// A widget's place, so that it can be lifted out of its layout and put back.
struct UIReparentSnapshot {
    Ref<Object> Parent;
    int SiblingIndex = 0;
    Vec2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
    Vec3 LocalScale;
    Quat LocalRotation;

    static UIReparentSnapshot Capture(const Widget& widget);
    void Restore(Widget& widget) const;
};

/// Flies a tower's card to a slot of the loadout, after asking which when they are all taken. The slot is written
/// when the card lands.
class TowerSwapPanelView final : public Singleton<TowerSwapPanelView>, public ITowerSwapPanel {
public:
    Ref<Widget> panel;
    Ref<Label> instructionText;
    Ref<CollectionSlotUI> previewCard;
    /// Holds the loadout's tower slots above the backdrop.
    Ref<Widget> transferContainer;
    float animationDuration = 0.7f;
    Ease moveEase = Ease::OutCubic;
    float previewStartScale = 2;

    bool CanShow(const std::string& instanceID) const override;
    // Both are ignored during a flight.
    void Show(const std::string& instanceID) override;
    void ShowAndAutoSelect(const std::string& instanceID, int targetSlotIndex) override;
    bool IsPanelActive() const override;
    void OnEquipSlotClicked(int slotIndex) override;
    /// Calls a flight off, and nothing is written.
    void Hide();

private:
    void Created() override;
    void Update() override;

    void LiftSlots();
    void Land(int slotIndex);

    std::string pendingInstanceID;
    bool isAnimating = false;
    std::vector<std::pair<Ref<Widget>, UIReparentSnapshot>> reparentSnapshots;
};

TowerSwapPanelView& BuildTowerSwapPanel(Object& canvas);

} // namespace orsk
