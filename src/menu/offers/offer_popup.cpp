/*
 * Shows one offer at a time in a dialog, either to be taken or to have its next day claimed. The
 * view model reads the player's record when it is built and fixes the texts, the state and what
 * the main button does. Show binds it to widgets that are built once and reused, and Answer ends
 * it by running its callbacks. A countdown runs beside the button while the next day is not yet
 * due.
 */
#include "menu/offers/offer_popup.h"

#include "engine/audio/audio.h"
#include "engine/time/clock.h"
#include "menu/offers/offer_manager.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {

namespace {

constexpr Color CompletedDay = Color::Hex(0x6FD57F), ActiveDay = Color::Hex(0xF7D57A), LockedDay = Color::Hex(0x7D7D7D);

void FillWithTiles(Widget& container, const std::vector<RewardEntry>& rows, float tileSize) {
    // The pop-up is reused, so the tiles of the offer shown before are cleared first. Each row
    // must have a resourceType, as it is dereferenced below.
    container.object.DestroyChildren();
    for (const RewardEntry& row : rows) {
        AddRewardItem(container, *row.resourceType, row.amount).tile->Sized(tileSize);
    }
}

OfferPopupView::DayBox AddDayBox(Object& row, int day) {
    const Theme& theme = Theme::Get();
    Box& box = AddInset(row, Format("Day{0}", day)).Width(270).Gap(theme.smallGap);
    AddLabel(box, "Label", Format("Day {0}", day), TextStyle::Heading);
    Group& tiles = AddColumn(box, "Rewards").Gap(theme.smallGap);
    Box& claimed = AddBox(box, "Claimed", {.top = theme.dim.WithAlpha(0.55f), .radius = theme.radius}).Cover(6);
    AddIcon(claimed, "Tick", "check", 150);
    return {box, tiles, AddRedDot(box), claimed};
}

} // namespace

OfferViewModel::OfferViewModel(const OfferDefinitionSO& offer, std::string claimReason, std::function<void()> onClose)
    : RawOffer(offer), Title(offer.ProductName), Description(offer.ProductName), PriceText(FreeLabel),
      OnCloseClicked(std::move(onClose)) {
    const MultiDayOfferProgress* progress = OfferManager::ProgressOf(offer);
    if (!progress) {
        // Captures the offer and not this, because the view model is moved into the view and out
        // again before the callback runs.
        OnPrimaryClicked = [taken = RawOffer] {
            OfferManager::Take(*taken);
            Audio::Play("Reward");
        };
        return;
    }
    IsClaimMode = true;
    // A snapshot from when the model is built. ClaimDueDay tests the time again on the press.
    CanClaimNow = OfferManager::IsDue(*progress);
    CurrentDay = CalculateClaimDay(*progress);
    NextClaimTime = progress->nextClaimTimeUtc;
    Title = Format("{0} - Day {1} Reward", offer.ProductName, CurrentDay);
    Description = Format(CanClaimNow ? "Gün {0}/3 ödülünü al." : "Gün {0}/3 - Bekleniyor...", CurrentDay);
    PriceText = CanClaimNow ? "CLAIM" : "WAIT";
    OnPrimaryClicked = [taken = RawOffer, reason = std::move(claimReason)] {
        OfferManager::ClaimDueDay(*taken, reason);
    };
}

// The day to claim is the one after the last paid: currentDay 1 gives 2, and 2 gives 3. The clamp
// keeps the result within 1 to 3, so a currentDay of 3 still gives 3.
int OfferViewModel::CalculateClaimDay(const MultiDayOfferProgress& progress) {
    return Clamp(progress.currentDay, 0, OfferDefinitionSO::Days - 1) + 1;
}

void MultiDayOfferTimerUI::Setup(DateTime nextClaimTimeUtc) {
    nextClaimTime = nextClaimTimeUtc;
    timerContainer->SetActive(true);
    // The earlier ticker is stopped, or two would run after a second Setup.
    ticking.Stop();
    ticking = Every(1, [this] { UpdateTimer(); }, 1);
    // Called once now so that the text is right without waiting for the first tick. It comes after
    // ticking is set, because a time already past makes it call Stop, which must find the new
    // ticker.
    UpdateTimer();
}

void MultiDayOfferTimerUI::Stop() {
    ticking.Stop();
    timerContainer->SetActive(false);
}

void MultiDayOfferTimerUI::UpdateTimer() {
    if (const TimeSpan left = nextClaimTime - Clock::UtcNow(); left > TimeSpan()) {
        // Total hours, so that a full day left reads as 24 hours and not as 0. The cast drops the
        // fraction: 90 minutes give 1 hour and 30 minutes.
        timerText->SetText(timerFormat, static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
    } else {
        timerText->SetText(readyText);
        Stop();
    }
}

void OfferPopupView::Show(OfferViewModel vm) {
    // An offer still open is answered as declined first, so that its owner gets the closing
    // callback before its model is replaced.
    Answer(false);
    dialog->Open();
    Bind(viewModel.emplace(std::move(vm)));

    // Answer may just have started the closing tween, which would close the dialog again when it
    // completes. Killing it keeps the new offer open.
    Tween::KillAll(dialog->frame.object);
    Tween::Scale(dialog->frame, 1, 0.35f).From(0.6f).Eased(Ease::OutBack);
    FadeIn(dialog->backdrop);
    Tween::KillAll(animatedCornerImage->object);
    Tween::Scale(*animatedCornerImage, 1, 0.4f).From(0.5f).Eased(Ease::OutBack);
}

void OfferPopupView::Hide() {
    Tween::KillAll(dialog->frame.object);
    // The dialog closes only when the shrinking ends, so it is still open while Answer runs the
    // callbacks.
    Tween::Scale(dialog->frame, 0.7f, 0.25f).Eased(Ease::InBack).OnComplete([this] { dialog->Close(); });
}

void OfferPopupView::Answer(bool accepted) {
    // The model is taken out before its callbacks run, so a second press during the closing
    // animation finds none and does nothing. The local copy keeps the callbacks alive while they
    // run.
    if (const std::optional<OfferViewModel> vm = std::exchange(viewModel, std::nullopt)) {
        Hide();
        if (accepted) {
            vm->OnPrimaryClicked();
        }
        // Runs for both answers and after the primary action, so the owner sees the record as that
        // action left it.
        vm->OnCloseClicked();
    }
}

void OfferPopupView::Bind(const OfferViewModel& vm) const {
    const OfferDefinitionSO& offer = *vm.RawOffer;
    const bool waiting = vm.IsClaimMode && !vm.CanClaimNow;
    dialog->title.SetText(vm.Title);
    descriptionText->SetText(vm.Description);
    backgroundImage->SetSprite(offer.ProductIcon.Get());
    animatedCornerImage->SetSprite(offer.animatedCornerImage.Get());
    buyButton->SetText(vm.PriceText).SetInteractable(!waiting);
    // NextClaimTime is read only while waiting, which implies claim mode, where the constructor
    // has set it.
    waiting ? timerUI->Setup(*vm.NextClaimTime) : timerUI->Stop();

    singleRewardContainer->SetActive(!offer.IsMultiDay());
    dayBoxContainer->SetActive(offer.IsMultiDay());
    offer.IsMultiDay() ? BindDays(vm) : FillWithTiles(*singleRewardContainer, offer.singleRewards, 220);
}

// With CurrentDay 2 and a claim due, day 1 gets the tick and the completed colour, day 2 the
// active colour and the red dot, and day 3 the locked colour. With CurrentDay 0 nothing is
// claimed, and Max makes day 1 the active one.
void OfferPopupView::BindDays(const OfferViewModel& vm) const {
    for (int day = 1; day <= Count(days); ++day) {
        const DayBox& box = days[day - 1];
        const bool claimed = day < vm.CurrentDay;
        FillWithTiles(*box.container, vm.RawOffer->GetRewardsForDay(day), 140);
        box.claimedIcon->SetActive(claimed);
        box.notificationIcon->SetActive(day == vm.CurrentDay && vm.CanClaimNow);
        box.background->paint.borderWidth = 6;
        box.background->paint.borderBottom.reset();
        box.background->paint.borderColor =
            claimed ? CompletedDay : (day == Max(vm.CurrentDay, 1) ? ActiveDay : LockedDay);
    }
}

OfferPopupView& AddOfferPopup(Object& canvas) {
    const Theme& theme = Theme::Get();
    Dialog& dialog = AddDialog(canvas, "OfferPopup", {}, 1480);
    // Show scales the frame itself, from 0.6 up to 1.
    dialog.popsIn = false;
    auto& view = dialog.object.Add<OfferPopupView>();
    view.dialog = dialog.ClosedBy(view, &OfferPopupView::OnCloseClicked);
    view.animatedCornerImage = AddIcon(dialog.frame, "Badge", {}, 190).CenteredAt(Anchor::TopLeft, {36, -30});

    Group& row = AddRow(dialog.body, "Offer").FillWidth();
    Group& side = AddColumn(row, "Side").Flex();
    Group& art = AddGroup(side, "Art").Sized(420);
    AddHalo(art, theme.trim).Cover(-50);
    view.backgroundImage = AddIcon(art, "Picture", {}, 360);
    view.descriptionText = AddLabel(side, "Description", {}, TextStyle::Strong);

    // Both layouts are built here, and Bind shows one of them according to the offer's type.
    view.singleRewardContainer = AddInset(row, "Rewards").Row(theme.padding).Sized(850, 420);
    view.dayBoxContainer = AddRow(row, "Days").StretchChildren();
    for (int day = 1; day <= Count(view.days); ++day) {
        // Days count from 1 and the array from 0, here as in BindDays.
        view.days[day - 1] = AddDayBox(*view.dayBoxContainer, day);
    }

    auto& timer = dialog.object.Add<MultiDayOfferTimerUI>();
    timer.timerContainer = AddPill(dialog.footer, "Timer");
    AddIcon(*timer.timerContainer, "Icon", "hourglass");
    timer.timerText = AddLabel(*timer.timerContainer, "Time", {}, TextStyle::Strong).Width(400);
    view.timerUI = timer;
    view.buyButton = AddButton(dialog.footer, "Take", {}, Tone::Confirm).Large();
    view.buyButton->Does(view, &OfferPopupView::OnBuyClicked);
    return view;
}

} // namespace orsk
