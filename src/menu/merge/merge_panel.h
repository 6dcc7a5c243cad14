#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"
#include "menu/merge/merge_view_models.h"

#include <memory>

namespace orsk {

class Dialog;
class InstanceItemView;
class MergeSlotView;
class ResultCardView;
class ScrollList;
class ToneButton;

/// The merge screen: three slots, what they will become, and the list from which they are filled.
class MergePanelView final : public Singleton<MergePanelView> {
public:
    Ref<Dialog> panelRoot;
    Ref<ResultCardView> resultCardView;
    std::array<Ref<MergeSlotView>, MergePanelViewModel::SLOT_COUNT> slotViews;
    Ref<ToneButton> combineButton;
    Ref<ScrollList> candidates;

    float addToSlotAnimDuration = 0.35f;
    Ease addToSlotMoveEase = Ease::OutCubic;
    float addToSlotStartScale = 1.15f;

    void Show(std::unique_ptr<MergePanelViewModel> model);
    /// Runs the opener's close action first.
    void Hide();

    void OnSlotRemoveClicked(int slotIndex);
    void Combine();

private:
    void OnViewModelStateChanged();
    void FillCandidates();
    void OnInstanceItemClickedFromView(const InstanceItemViewModel& item, const InstanceItemView& source);
    void CancelFlight();

    std::unique_ptr<MergePanelViewModel> viewModel;
    /// While it flies, picks are ignored.
    Ref<InstanceItemView> flyingCard;
};

// How the merge screen and its result come and go. A dialog that is going takes no taps.
void OpenMergeDialog(Dialog& dialog);
void CloseMergeDialog(Dialog& dialog, Tween::Call onClosed = {});

MergePanelView& BuildMergePanel(Object& canvas);

} // namespace orsk
