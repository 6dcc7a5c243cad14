#include "menu/merge/merge_result_popup.h"

#include "engine/audio/audio.h"
#include "menu/collection/collection_screen.h"
#include "menu/merge/merge_cards.h"
#include "menu/merge/merge_panel.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"

namespace orsk {

void MergeResultPopupView::Show(const std::string& resultInstanceID) {
    if (const ResultCardViewModel result = MergeResultPopupViewModel(resultInstanceID).CreateResultCardViewModel();
        result.IsValid) {
        resultCardView->Bind(result);
    }
    OpenMergeDialog(*panelRoot);
    Audio::Play("MergeSuccess");

    RarityFrame& card = resultCardView->frame;
    light->SetColor(card.frameColor);
    Tween::KillAll(card.object);
    Tween::Sequence(card.object)
        .Then(Tween::Scale(card, 1, 0.5f).From(0.2f).Eased(Ease::OutBack, 2.6f))
        .CallAt(0.2f, [&card] { Sparkle(card, 520, card.frameColor); });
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
    view.light = AddTurningRays(dialog, 2200, Color::White);
    view.light->object.SetSiblingIndex(dialog.frame.object.SiblingIndex());
    dialog.body.Padding({0, Theme::Get().gap, 0, 0});
    view.resultCardView =
        AddWidget<ResultCardView>(dialog.body, "Result", 480.f, "Level cap now, and after another merge");
    AddButton(dialog.footer, "Continue", "Continue", Tone::Confirm).Does(view, &MergeResultPopupView::Hide);
    return view;
}

} // namespace orsk
