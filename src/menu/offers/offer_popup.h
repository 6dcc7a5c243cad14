#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "menu/offers/offer_definition.h"

#include <array>
#include <functional>
#include <optional>

namespace orsk {

class Box;
class Dialog;
class Image;
class Label;
class ToneButton;
class Widget;
struct MultiDayOfferProgress;

/// What the offer pop-up shows and does: an offer to take or, for one that is being paid by the day, its next day.
struct OfferViewModel {
    /// `claimReason` is the wallet's reason for a claimed day.
    OfferViewModel(const OfferDefinitionSO& offer, std::string claimReason, std::function<void()> onClose);

    /// The day after the last one paid, from 1 to 3.
    static int CalculateClaimDay(const MultiDayOfferProgress& progress);

    Ref<const OfferDefinitionSO> RawOffer;
    std::string Title, Description, PriceText;
    bool IsClaimMode = false;
    bool CanClaimNow = false;
    /// The day to claim; 0 for an offer that is not taken yet.
    int CurrentDay = 0;
    std::optional<DateTime> NextClaimTime;

    /// Takes the offer, or claims the day.
    std::function<void()> OnPrimaryClicked;
    std::function<void()> OnCloseClicked;
};

/// Counts down to the next day of an offer, and hides when that is due.
class MultiDayOfferTimerUI final : public Component {
public:
    Ref<Label> timerText;
    Ref<Widget> timerContainer;
    std::string readyText = "Ödül Hazır!";
    std::string timerFormat = "Sonraki ödül: {0:D2}:{1:D2}:{2:D2}";

    void Setup(DateTime nextClaimTimeUtc);
    void Stop();

private:
    void Disabled() override { Stop(); }
    void UpdateTimer();

    DateTime nextClaimTime;
    RoutineHandle ticking;
};

/// The modal pop-up of an offer. The first press after a `Show` is its answer, and any other is ignored.
class OfferPopupView final : public Component {
public:
    struct DayBox {
        Ref<Box> background;
        Ref<Widget> container, notificationIcon, claimedIcon;
    };

    Ref<Dialog> dialog;
    Ref<Image> backgroundImage, animatedCornerImage;
    Ref<Label> descriptionText;
    Ref<ToneButton> buyButton;
    Ref<Widget> singleRewardContainer, dayBoxContainer;
    std::array<DayBox, OfferDefinitionSO::Days> days;
    Ref<MultiDayOfferTimerUI> timerUI;

    /// An offer that is still open counts as closed.
    void Show(OfferViewModel vm);
    void Hide();
    void OnBuyClicked() { Answer(true); }
    void OnCloseClicked() { Answer(false); }

private:
    void Answer(bool accepted);
    void Bind(const OfferViewModel& vm) const;
    void BindDays(const OfferViewModel& vm) const;

    /// Until it is answered.
    std::optional<OfferViewModel> viewModel;
};

OfferPopupView& AddOfferPopup(Object& canvas);

} // namespace orsk
