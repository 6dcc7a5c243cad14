#include "menu/merge/merge_cards.h"

#include "widgets/kit.h"

namespace orsk {
namespace {

Color EmptyColor(std::optional<RarityType> rarity) {
    const Theme& theme = Theme::Get();
    return (rarity ? theme.Of(*rarity) : theme.Of(Tone::Neutral)).Shaded(0.7f);
}

} // namespace

MergeCard::MergeCard()
    : iconImage(AddImage(object, "Icon").Cover()), levelText(AddLabel(object, "Level").At(Anchor::Bottom, {0, 14})) {
    Sized(CardSize.x, CardSize.y);
}

void MergeCard::Show(const InstanceSlotViewModel& instance) {
    SetRarity(instance.Rarity);
    iconImage.SetSprite(instance.Icon).SetMargin({16, 18, 16, 46});
    levelText.SetText("LVL {0}", instance.Level);
}

void MergeSlotView::Bind(const InstanceSlotViewModel& slot, std::optional<RarityType> expectedRarity) {
    SetEnabled(!slot.IsEmpty());
    if (slot.IsEmpty()) {
        frameColor = EmptyColor(expectedRarity);
        iconImage.SetSprite("slot_empty").SetMargin(16);
        levelText.SetText("");
    } else {
        Show(slot);
    }
}

InstanceItemView::InstanceItemView()
    : equippedBadge(AddChip(object, "Equipped", "Equipped", Tone::Confirm).CenteredAt(Anchor::Top, {0, -10})) {
    equippedBadge.PassingTaps();
}

void InstanceItemView::Bind(const InstanceItemViewModel& item) {
    Show(item);
    SetInteractable(item.CanSelect);
    SetTint(Color::White.Shaded(item.CanSelect ? 1 : 0.6f));
    equippedBadge.SetActive(item.IsEquipped);
}

ResultCardView::ResultCardView(float side, std::string_view caption)
    : frame(AddRarityFrame(object, "Card").Sized(side)),
      iconImage(AddImage(frame, "Icon").Between({0.1f, 0.17f}, {0.9f, 0.9f})),
      instanceLevelText(AddLabel(frame, "Level", {}, TextStyle::Button).At(Anchor::Bottom, {0, 18})),
      rarityChip(AddChip(frame, "Rarity", {}).CenteredAt(Anchor::Top, {0, -6})),
      capCaption(AddLabel(object, "Caption", caption, TextStyle::Muted).Height(36)),
      maxLevelInfoText(AddLabel(object, "MaxLevel", {}, TextStyle::Strong)) {
    Column();
    // A preview of what the merge makes, not a button.
    frame.SetEnabled(false);
}

void ResultCardView::Bind(const ResultCardViewModel& result) {
    rarityChip.SetActive(result.IsValid);
    capCaption.SetOpacity(result.IsValid ? 1 : 0);
    if (!result.IsValid) {
        frame.frameColor = EmptyColor({});
        iconImage.SetSprite("slot_unknown");
        instanceLevelText.SetText("");
        maxLevelInfoText.SetText("Select instances to merge");
        return;
    }
    frame.SetRarity(result.NextRarity);
    rarityChip.SetFill(frame.frameColor).label.SetText(ToText(result.NextRarity));
    iconImage.SetSprite(result.Icon);
    instanceLevelText.SetText("LVL {0}", result.MergedInstanceLevel);
    maxLevelInfoText.SetText("<color=white>LVL {0}</color> => <color=green>LVL {1}</color>", result.CurrentMaxLevel,
                             result.NextMaxLevel);
}

} // namespace orsk
