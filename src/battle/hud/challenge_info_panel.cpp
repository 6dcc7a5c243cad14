/*
 * Keeps a challenge's description until the player asks for it. `PrepareChallangeInfo` stores the
 * text and pops up the button, `OpenPanel` swaps the button for the panel, and `ClosePanel`
 * shrinks the panel away without bringing the button back.
 */
#include "battle/hud/challenge_info_panel.h"

#include "widgets/kit.h"

namespace orsk {

namespace {

void Grow(Widget& widget) {
    // A shrink begun by `ClosePanel` may still be running, and would fight this tween over the
    // scale.
    Tween::KillAll(widget.object);
    widget.SetActive(true);
    Tween::Scale(widget, 1, 0.4f).From(0.f).Eased(Ease::OutBack);
}

} // namespace

void ChallangeInfoPanel::PrepareChallangeInfo(std::string description) {
    currentDescription = std::move(description);
    Grow(*challangeInfoButton);
}

void ChallangeInfoPanel::OpenPanel() {
    challangeInfoButton->SetActive(false);
    challangeDescriptionText->SetText(currentDescription);
    Grow(*challangeInfoPanel);
}

void ChallangeInfoPanel::ClosePanel() {
    Tween::KillAll(challangeInfoPanel->object);
    Tween::Scale(*challangeInfoPanel, 0, 0.3f).Eased(Ease::InBack).OnComplete([this] {
        // Hidden at the end of the shrink, as hiding it sooner would cut the motion short.
        challangeInfoPanel->SetActive(false);
    });
}

Widget& AddChallengeInfo(Object& parent) {
    Group& slot = AddGroup(parent, "ChallengeSlot").Sized(Theme::Get().buttonHeight);
    // The component sits on the slot, which stays active while the button and the panel come and
    // go.
    ChallangeInfoPanel& info = slot.object.Add<ChallangeInfoPanel>();
    ToneButton& button = AddIconButton(slot, "Challenge", "card_challenge", Tone::Magic).Inactive();
    AddRedDot(button);
    info.challangeInfoButton = button.Does(info, &ChallangeInfoPanel::OpenPanel);

    // It hangs from the row's left end, and is narrow enough to stay clear of the wave banners.
    Box& panel = AddPanel(parent, "ChallengePanel").Width(480).At(Anchor::TopLeft, {0, -140}).Inactive();
    info.challangeInfoPanel = panel;
    Group& heading = AddRow(panel, "Heading");
    AddIcon(heading, "Icon", "card_challenge");
    AddLabel(heading, "Title", "Challenge", TextStyle::Heading);
    info.challangeDescriptionText =
        AddParagraph(AddParchment(panel, "Sheet").FillWidth(), "Description", {}, TextStyle::Ink);
    AddCloseButton(panel).Does(info, &ChallangeInfoPanel::ClosePanel);
    return slot;
}

} // namespace orsk
