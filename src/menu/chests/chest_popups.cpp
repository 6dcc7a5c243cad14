/*
 * Builds the two chest pop-ups once and refills them on each Show: one describes a chest in a
 * slot, the other offers a chest that found no free slot. The caller decides what a choice does by
 * passing two actions, which Show stores. The slots-full pop-up also takes the diamonds itself,
 * before it runs the unlock action.
 */
#include "menu/chests/chest_popups.h"

#include "core/resources/resource_manager.h"
#include "core/save/purchase_scope.h"
#include "menu/chests/chest_data.h"
#include "menu/chests/chest_slot.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {
namespace {

constexpr float PictureSize = 300;
constexpr Vec2 RewardCell{190, 200};

Image& AddChestPicture(Object& parent) {
    // The stage is 300 * 1.2 = 360 across and the rays 300 * 1.7 = 510, so they reach beyond it.
    // They are added before the icon, which puts them behind it.
    Group& stage = AddGroup(parent, "Picture").Sized(PictureSize * 1.2f);
    AddTurningRays(stage, PictureSize * 1.7f, Theme::Get().trim);
    return AddIcon(stage, "ChestIcon", {}, PictureSize);
}

// Takes only the resource of a reward row; the row's range and chance are not passed on.
void AddNamedReward(Object& grid, const ResourceTypeSO& resource) {
    RewardGridItemUI& cell = AddRewardGridItem(grid);
    cell.Setup(resource.resourceIcon, resource.resourceName, -1);
    cell.tile->Captioned();
}

void BuildDetailPopup(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<ChestDetailPopupUI>();
    Dialog& dialog = AddDialog(root, "ChestDetail", "", 1420);
    popup.panelRoot = dialog;
    // The dialog is built with an empty title, which Show replaces with the chest's name.
    popup.chestNameText = dialog.title;

    Group& halves = AddRow(dialog.body, "Halves").FillWidth().Gap(theme.largeGap);
    Group& chest = AddColumn(halves, "Chest");
    popup.chestIcon = AddChestPicture(chest);
    popup.durationText = AddCounter(chest, "Duration", "clock").label;
    Box& contents = AddInset(halves, "Contents").Flex();
    AddLabel(contents, "Heading", "May hold", TextStyle::Heading);
    popup.rewardContainer = AddGrid(contents, "Rewards", RewardCell, 4).CenterRows();

    AddButton(dialog.footer, "Delete", "Delete", Tone::Danger).Does(popup, &ChestDetailPopupUI::OnDeleteClicked);
    AddButton(dialog.footer, "Unlock", "Start Unlock", Tone::Confirm).Does(popup, &ChestDetailPopupUI::OnUnlockClicked);
}

void BuildSlotsFullPopup(Object& root) {
    auto& popup = root.Add<ChestSlotFullPopupUI>();
    // There is no close button, so the player answers with Skip or Open.
    Dialog& dialog = AddDialog(root, "ChestSlotsFull", "Slots Full").WithoutClose();
    // Show scales the frame itself, and the dialog's own entrance would compete with that.
    dialog.popsIn = false;
    popup.panelRoot = dialog;
    popup.diamondType = Assets::Get<ResourceTypeSO>(ResourceIds::Diamond);
    popup.chestIcon = AddChestPicture(dialog.body);
    AddParagraph(dialog.body, "Choice", "No room for this chest. Open it now, or leave it behind.");
    popup.messageText = AddParagraph(dialog.body, "Message", {}, TextStyle::Muted);
    AddButton(dialog.footer, "Skip", "Skip", Tone::Neutral).Does(popup, &ChestSlotFullPopupUI::OnSkipClicked);
    popup.unlockButton = AddPriceButton(dialog.footer, "OpenNow", "Open", Tone::Premium);
    popup.unlockButton->Does(popup, &ChestSlotFullPopupUI::OnUnlockClicked);
}

} // namespace

void ChestDetailPopupUI::Show(const Sprite* icon, std::string_view chestName, float durationSeconds,
                              const std::vector<ChestRewardEntry>& rewards, Action onUnlock, Action onDelete) {
    chestIcon->SetSprite(icon);
    chestNameText->SetText(chestName);
    durationText->SetText(ChestSlotUI::FormatTime(durationSeconds));
    // The pop-up is reused, so the cells of the last chest must go before the new ones are added.
    rewardContainer->object.DestroyChildren();
    for (const ChestRewardEntry& row : rewards) {
        // Each row gets its own cell, so a resource listed in two rows appears twice.
        AddNamedReward(*rewardContainer, *row.resourceType);
    }
    // Both actions are replaced on each Show, so the buttons cannot act on the chest shown before.
    onUnlockCallback = std::move(onUnlock);
    onDeleteCallback = std::move(onDelete);
    panelRoot->SetActive(true);
}

void ChestDetailPopupUI::Hide() { panelRoot->SetActive(false); }

void ChestSlotFullPopupUI::Show(const Sprite* icon, std::string_view message, Action onSkip, Action onUnlock,
                                int diamondCount) {
    chestIcon->SetSprite(icon);
    messageText->SetText(message);
    // Kept so that OnUnlockClicked spends the same amount that the button displays.
    price = diamondCount;
    // The button's look reflects the wallet at this moment. The tap itself is decided by Spend.
    unlockButton->SetPrice(diamondType->resourceIcon, price)
        .SetAffordable(ResourceManager::Instance()->HasEnoughResource(diamondType, price));
    onSkipCallback = std::move(onSkip);
    onUnlockCallback = std::move(onUnlock);

    // This moves the root that holds both pop-ups, so they are drawn over its siblings.
    object.SetAsLastSibling();
    // Hide turned this off. Without this line the pop-up would ignore taps from its second showing
    // on.
    panelRoot->SetInteractable(true);
    panelRoot->Open();
    // A shrink that is still running from Hide would end by closing the panel that has just been
    // opened.
    Tween::KillAll(panelRoot->frame.object);
    Tween::Scale(panelRoot->frame, 1, animationDuration).From(0.f).Eased(Ease::OutBack);
}

void ChestSlotFullPopupUI::Hide() {
    // A second tap while it shrinks must not buy the chest again.
    panelRoot->SetInteractable(false);
    Tween::KillAll(panelRoot->frame.object);
    // The panel closes only when the shrink has ended; closing it at once would cut the animation
    // off.
    Tween::Scale(panelRoot->frame, 0, animationDuration).Eased(Ease::InBack).OnComplete([this] { panelRoot->Close(); });
}

void ChestSlotFullPopupUI::OnUnlockClicked() {
    const PurchaseScope purchase;
    // If the diamonds do not suffice, the pop-up stays open and no action runs. Otherwise Hide
    // only starts the shrink, and the action runs at once, within the same purchase scope as the
    // spending.
    if (ResourceManager::Instance()->Spend(diamondType, price, "resource_spend")) {
        Hide();
        onUnlockCallback();
    }
}

void BuildChestPopups(Object& canvas) {
    // Both pop-ups share this one object, which spans the whole canvas.
    Object& root = AddGroup(canvas, "ChestPopups").Cover();
    BuildDetailPopup(root);
    BuildSlotsFullPopup(root);
}

} // namespace orsk
