/*
 * Dresses one chest slot for the stages a chest goes through, and builds the widgets it needs. The
 * Setup calls all go through Dress, which ends what the previous look left running and then sets
 * picture, text, tone and tap action; the unlocking and ready looks add their hint or motion after
 * it. While a chest unlocks, a routine rewrites the timer text each frame and reports to its
 * callbacks.
 */
#include "menu/chests/chest_slot.h"

#include "widgets/kit.h"
#include "widgets/kit/paint.h"
#include "widgets/rewards/present.h"
#include "widgets/tooltips/tooltip.h"

namespace orsk {
namespace {

constexpr Vec2 SlotSize{210, 200};
constexpr float ChestSize = 132;
constexpr Vec2 ChestPlace{0, 20};

} // namespace

// Without an icon Dress hides the whole button, so the grey outline and the hint area behind it
// show.
void ChestSlotUI::SetupEmpty() { Dress(nullptr, "", Tone::Neutral, nullptr); }

void ChestSlotUI::SetupLocked(const Sprite* icon, Action onClickDetail) {
    Dress(icon, "Tap to View", Tone::Wood, std::move(onClickDetail));
}

void ChestSlotUI::SetupWaiting(const Sprite* icon, std::string_view waiting) {
    Dress(icon, waiting, Tone::Neutral, nullptr);
}

void ChestSlotUI::SetupUnlocking(const Sprite* icon, float initialTime, Action onAccelerate,
                                 std::function<void(float)> tickCallback, Action onDone) {
    Dress(icon, FormatTime(initialTime), Tone::Premium, std::move(onAccelerate));
    // This has to follow Dress, which hides the hint. The value from SetSpeedUp is read here
    // alone, so it must be set before this call; 90 seconds show as "Skip 1.5 min".
    speedUpHint->SetActive(speedUpSeconds > 0);
    speedUpHint->label.SetText("Skip {0:0.#} min", float(speedUpSeconds) / 60);
    Run(countdown, Countdown(initialTime, std::move(tickCallback), std::move(onDone)));
}

void ChestSlotUI::SetupReady(const Sprite* icon, Action onClaim) {
    Dress(icon, "Claim", Tone::Action, std::move(onClaim));
    claimIndicator->SetActive(true);
    // Loops until the next Dress kills it.
    Tween::Sequence(chestIcon->object)
        .Then(Tween::PunchRotation(*chestIcon, {0, 0, 10}, 0.6f))
        .ThenWait(0.9f)
        .Loops(Tween::Forever);
}

std::string ChestSlotUI::FormatTime(float sec) {
    // The fraction is cut off and hours are not split out: 3725.5 gives "62:05".
    const int seconds = TruncateToInt(sec);
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void ChestSlotUI::Dress(const Sprite* icon, std::string_view text, Tone tone, Action onClick) {
    // A countdown left running would overwrite the new text and could still call its onComplete. A
    // killed punch may stop in mid-swing, hence the rotation reset below.
    countdown.Stop();
    Tween::KillAll(chestIcon->object);
    chestIcon->SetSprite(icon).object.SetLocalRotation({});
    timerText->SetText(text);
    claimIndicator->SetActive(false);
    speedUpHint->SetActive(false);
    actionButton->SetActive(icon);
    actionButton->frameColor = Theme::Get().Of(tone);
    actionButton->OnClick.Clear();
    if (onClick) {
        actionButton->OnClick.Add(*this, std::move(onClick));
    }
}

// A double, since a float of many hours cannot take a frame's step exactly.
Routine ChestSlotUI::Countdown(double remainingTime, std::function<void(float)> onTick, Action onComplete) {
    while (remainingTime > 0) {
        // Clamped, so the last tick reports exactly 0. A start of 0 or less skips the loop and
        // completes without a tick.
        remainingTime = Max(remainingTime - Time::Delta(), 0);
        timerText->SetText(FormatTime(float(remainingTime)));
        onTick(float(remainingTime));
        co_await NextFrame();
    }
    onComplete();
}

ChestSlotUI& AddChestSlot(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    BoxPaint hollow = PillPaint();
    hollow.radius = theme.radius * 1.4f;
    Box& well = AddBox(parent, std::move(name), hollow).Sized(SlotSize.x, SlotSize.y);
    AddIcon(well, "Outline", "chest_bronze", ChestSize * 0.8f).SetGrey(true).SetAlpha(0.2f);
    // Lies behind the button added next, so it is within reach only while the slot is empty.
    AddHintArea(well, "Empty Slot", "Win a battle to bring a chest home.").Cover();
    ChestSlotUI& slot = well.object.Add<ChestSlotUI>();

    RarityFrame& frame = AddRarityFrame(well, "Chest");
    frame.Sized(SlotSize.x, SlotSize.y);
    slot.actionButton = frame;
    Group& indicator = AddGroup(frame, "Ready").Cover();
    AddTurningRays(indicator, SlotSize.x * 1.3f, Lit(theme.trim, 0.6f)).SetOffset(ChestPlace);
    AddRedDot(indicator);
    slot.claimIndicator = indicator;
    slot.chestIcon = AddIcon(frame, "Icon", {}, ChestSize).CenteredAt(Anchor::Center, ChestPlace);
    slot.timerText = AddLabel(frame, "Timer").Between({0.07f, 0.07f}, {0.93f, 0.29f});

    IconValue& hint = AddIconValue(frame, "SpeedUp", "diamond", {}, TextStyle::Small);
    hint.paint = PillPaint();
    slot.speedUpHint = hint.Gap(2).Padding({6, 2, 14, 2}).CenteredAt(Anchor::Top, {0, 4});
    slot.SetupEmpty();
    return slot;
}

} // namespace orsk
