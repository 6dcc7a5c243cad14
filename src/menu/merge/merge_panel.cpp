#include "menu/merge/merge_panel.h"

#include "engine/audio/audio.h"
#include "menu/collection/collection_screen.h"
#include "menu/merge/merge_cards.h"
#include "menu/merge/merge_result_popup.h"
#include "widgets/kit.h"

namespace orsk {

void OpenMergeDialog(Dialog& dialog) {
    Tween::KillAll(dialog.frame.object);
    dialog.popsIn = false;
    dialog.Open();
    dialog.frame.SetPassesTaps(false);
    FadeIn(dialog.backdrop);
    Tween::Scale(dialog.frame, 1, 0.35f).From(0.6f).Eased(Ease::OutBack);
}

void CloseMergeDialog(Dialog& dialog, Tween::Call onClosed) {
    Tween::KillAll(dialog.frame.object);
    dialog.frame.SetPassesTaps(true);
    Tween::Scale(dialog.frame, 0.7f, 0.25f).Eased(Ease::InBack).OnComplete([&dialog, onClosed = std::move(onClosed)] {
        dialog.Close();
        if (onClosed) {
            onClosed();
        }
    });
}

void MergePanelView::Show(std::unique_ptr<MergePanelViewModel> model) {
    viewModel = std::move(model);
    viewModel->OnStateChanged.Add(*this, &MergePanelView::OnViewModelStateChanged);
    OpenMergeDialog(*panelRoot);
    OnViewModelStateChanged();
}

void MergePanelView::Hide() {
    CancelFlight();
    if (viewModel->OnCloseClicked) {
        viewModel->OnCloseClicked();
    }
    CloseMergeDialog(*panelRoot);
}

void MergePanelView::OnViewModelStateChanged() {
    resultCardView->Bind(viewModel->ResultPreview);
    const InstanceSlotViewModel& first = viewModel->Slots[0];
    const bool expects = viewModel->FilterEntityType && !first.IsEmpty();
    for (int i = 0; i < Count(slotViews); ++i) {
        slotViews[i]->Bind(viewModel->Slots[i], expects ? std::optional(first.Rarity) : std::nullopt);
    }
    combineButton->SetText(viewModel->CanCombine ? "Combine" : "Select Instances")
        .SetInteractable(viewModel->CanCombine);
    FillCandidates();
}

void MergePanelView::FillCandidates() {
    candidates->Clear();
    candidates->ScrollToStart();
    OrderedMap<std::string, int> copies;
    for (const InstanceItemViewModel& item : viewModel->AvailableInstances) {
        const int copy = ++copies[item.DefinitionID];
        const std::string name = Format(copy == 1 ? "Item_{0}" : "Item_{0}_{1}", item.DefinitionID, copy);
        auto& card = AddWidget<InstanceItemView>(candidates->content, name);
        card.Bind(item);
        card.Does(*this, [this, item, &card] { OnInstanceItemClickedFromView(item, card); });
    }
}

void MergePanelView::OnInstanceItemClickedFromView(const InstanceItemViewModel& item, const InstanceItemView& source) {
    if (flyingCard) {
        return;
    }
    const std::optional<int> target = viewModel->FirstEmptySlot();
    if (!target) {
        Log::Info("[MergePanelView] No empty slot available for animation.");
        return;
    }
    auto& card = AddWidget<InstanceItemView>(object, "MergeFlyingCard").CenteredAt(Anchor::Center).PassingTaps();
    flyingCard = card;
    card.Bind(item);
    card.LayoutNow();
    card.object.SetPosition(source.Position());
    Tween::Sequence(card.object)
        .Then(Tween::Move(card, slotViews[*target]->Position(), addToSlotAnimDuration).Eased(addToSlotMoveEase))
        .With(Tween::Scale(card, 1, addToSlotAnimDuration).From(addToSlotStartScale))
        .OnComplete([this, id = item.InstanceID, slot = *target] {
            std::exchange(flyingCard, nullptr)->object.Destroy();
            viewModel->AddInstanceToSlot(id, slot);
            Audio::Play("Pop");
            Bump(viewModel->CanCombine ? static_cast<Widget&>(*combineButton) : *slotViews[slot]);
        });
}

void MergePanelView::CancelFlight() {
    if (const InstanceItemView* card = std::exchange(flyingCard, nullptr)) {
        Tween::KillAll(card->object);
        card->object.Destroy();
    }
}

void MergePanelView::OnSlotRemoveClicked(int slotIndex) {
    // A card that landed after the first slot was emptied would leave it open to another kind.
    if (slotIndex == 0) {
        CancelFlight();
    }
    viewModel->RemoveInstanceFromSlot(slotIndex);
}

void MergePanelView::Combine() {
    viewModel->CombineInstances(
        [](const std::string& resultID) {
            MergeResultPopupView::Instance()->Show(resultID);
            CollectionUIController::Redraw();
        },
        [](MergeService::MergeResult result) { Log::Warning("[MergePanelView] Merge failed: {0}", result); });
}

MergePanelView& BuildMergePanel(Object& canvas) {
    const Theme& theme = Theme::Get();
    Group& root = AddGroup(canvas, "MergeScreen").Cover();
    auto& view = root.object.Add<MergePanelView>();
    Dialog& dialog = AddDialog(root, "MergePanel", "Merge", 1720, 970).ClosedBy(view, &MergePanelView::Hide);
    dialog.footer.SetActive(false);
    view.panelRoot = dialog;

    Group& columns = AddRow(dialog.body, "Columns").Fill().Gap(theme.margin);
    Group& forge = AddColumn(columns, "Forge").Width(600).FillHeight().Gap(theme.smallGap);
    view.resultCardView = AddWidget<ResultCardView>(forge, "Result", 320.f, "Level cap");
    AddIcon(forge, "Arrow", "chevron_up", 44);
    Group& slots = AddRow(forge, "Slots");
    for (int i = 0; i < Count(view.slotViews); ++i) {
        view.slotViews[i] = AddWidget<MergeSlotView>(slots, Format("MergeSlot{0}", i + 1));
        view.slotViews[i]->Does(view, [&view, i] { view.OnSlotRemoveClicked(i); });
    }
    AddSpacer(forge);
    view.combineButton = AddButton(forge, "Combine", {}, Tone::Magic).FillWidth().Does(view, &MergePanelView::Combine);

    Group& stock = AddColumn(columns, "Stock").Fill().Gap(theme.smallGap);
    AddLabel(stock, "How", "Three of a kind and rarity make one of the next rarity.", TextStyle::Muted);
    view.candidates = AddScrollGrid(stock, "Candidates", "Nothing left to merge.", MergeCard::CardSize);
    return view;
}

} // namespace orsk
