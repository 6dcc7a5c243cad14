#include "menu/merge/merge_result_popup.h"

#include "core/instances/owned_instances.h"
#include "engine/audio/audio.h"
#include "menu/collection/collection_screen.h"
#include "menu/merge/merge_cards.h"
#include "menu/merge/merge_panel.h"
#include "menu/upgrades/showcase.h"
#include "widgets/kit.h"

namespace orsk {

void MergeResultPopupView::Show(const std::string& resultInstanceID) {
    const InstanceSlotViewModel result = InstanceSlotViewModel::Of(FindOwnedInstance(resultInstanceID));
    if (result.IsEmpty()) {
        Log::Error("[MergeResultPopupViewModel] Instance or definition not found for ID: {0}", resultInstanceID);
    } else {
        resultCardView->Bind(ResultCardViewModel::CreateFromInstance(result));
    }
    OpenMergeDialog(*panelRoot);
    Audio::Play("MergeSuccess");

    RarityFrame& card = resultCardView->frame;
    light->SetColor(card.frameColor);
    Tween::KillAll(card.object);
    Tween::Sequence(card.object)
        .Then(Tween::Scale(card, 1, 0.5f).From(0.2f).Eased(Ease::OutBack, 2.6f))
        .CallAt(0.2f, [&card] { Sparkle(card, card.frameColor, 520); });
}

void MergeResultPopupView::Hide() {
    if (panelRoot->IsActive()) {
        CloseMergeDialog(*panelRoot, CollectionUIController::Redraw);
    }
}

MergeResultPopupView& BuildMergeResultPopup(Object& canvas) {
    Group& root = AddGroup(canvas, "MergeResultScreen").Cover();
    auto& view = root.object.Add<MergeResultPopupView>();
    Dialog& dialog = AddDialog(root, "MergeResult", "Merge Successful!").ClosedBy(view, &MergeResultPopupView::Hide);
    view.panelRoot = dialog;
    view.light = AddTurningLight(dialog, "rays").Sized(2200).CenteredAt(Anchor::Center);
    view.light->object.SetSiblingIndex(dialog.frame.object.SiblingIndex());
    dialog.body.Padding({0, Theme::Get().gap, 0, 0});
    view.resultCardView =
        AddWidget<ResultCardView>(dialog.body, "Result", 480.f, "Level cap now, and after another merge");
    AddButton(dialog.footer, "Continue", "Continue", Tone::Confirm).Does(view, &MergeResultPopupView::Hide);
    return view;
}

} // namespace orsk
