/*
 * Keeps the player's place in the daily reward cycle: a bit mask of claimed days, the date of the
 * last claim and the cycle's start, all in the player save. Innit fills in a new save before it
 * starts the panel, which reads that state. A claim updates the save first, then closes and
 * refreshes the panel and schedules the reminder. Dates come from one simulated clock, so the
 * developer commands move the whole feature together.
 */
#include "menu/daily/daily_reward.h"

#include "core/save/meta_save_manager.h"
#include "engine/dev_commands.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "menu/daily/daily_rewards_panel.h"
#include "progress/badges/badges.h"
#include "services/device/reminders.h"

#include <bitset>

namespace orsk {
namespace {

constexpr int HoursAheadOfUtc = 3;
constexpr int FullMask = (1 << BetterDailyReward::CYCLE_LENGTH) - 1;

// Bits 0 to 30 are the ones an int can hold without touching its sign.
constexpr bool FitsMask(int dayIndex) { return dayIndex >= 0 && dayIndex <= 30; }

} // namespace

void BetterDailyReward::Created() {
    DevCommands::Add(*this, "Daily/Add 1 minute", [this] { DebugAdd1Minute(); });
    DevCommands::Add(*this, "Daily/Add 1 hour", [this] { DebugAdd1Hour(); });
    DevCommands::Add(*this, "Daily/Add 8 hours", [this] { DebugAdd8Hours(); });
    DevCommands::Add(*this, "Daily/Add 1 day", [this] { DebugAdd1Day(); });
    DevCommands::Add(*this, "Daily/Claim", [this] { DebugClaimReward(); });
    DevCommands::Add(*this, "Daily/Reset", [this] { DebugFullReset(); });
}

void BetterDailyReward::Innit() {
    if (PlayerSave().dailyRewardStartDate.IsNever()) {
        StartAfresh();
    }
    dailyRewardsPanel->Innit();
}

void BetterDailyReward::StartAfresh() {
    PlayerSaveData& save = PlayerSave();
    save.dailyRewardStartDate = Today();
    // With no claim on record, the first reward is ready at once.
    save.dailyRewardLastClaimDate = DateTime::Never();
    save.dailyRewardClaimMask = 0;
    save.dailyRewardCycleIndex = 0;
    SaveProgress();
}

bool BetterDailyReward::HasClaimedToday() const {
    const PlayerSaveData* save = FindPlayerSave();
    return save && !save->dailyRewardLastClaimDate.IsNever() && save->dailyRewardLastClaimDate.Date() == Today();
}

void BetterDailyReward::ClaimReward() {
    if (HasClaimedToday()) {
        Log::Info("[BetterDailyReward] Reward already claimed today. Skipping.");
        return;
    }
    const int day = GetNextUnclaimedDay();
    PlayerSave().dailyRewardClaimMask |= 1 << day;
    // On day 6 a full mask of 127 is emptied again by StartNewCycle. The claim date is written
    // afterwards either way, so day 0 of the new cycle is not ready until the next calendar day.
    if (day == CYCLE_LENGTH - 1) {
        StartNewCycle();
    }
    PlayerSave().dailyRewardLastClaimDate = Today();
    SaveProgress();

    dailyRewardsPanel->ClosePanel();
    NotifyPanels();
    ScheduleNextDailyRewardNotification();
}

// Finds the lowest clear bit: a mask of 0b0000101 gives day 1. A full mask gives 0.
int BetterDailyReward::GetNextUnclaimedDay() const {
    for (int day = 0; day < CYCLE_LENGTH; ++day) {
        if (!IsDayClaimed(day)) {
            return day;
        }
    }
    return 0;
}

bool BetterDailyReward::IsDayClaimed(int dayIndex) const {
    return FitsMask(dayIndex) && (GetClaimMask() & (1 << dayIndex)) != 0;
}

int BetterDailyReward::GetClaimMask() const { return FindPlayerSave() ? PlayerSave().dailyRewardClaimMask : 0; }

// Nine days after the start gives 9 % 7 = 2, and a start later than today counts as 0. Claims go
// by GetNextUnclaimedDay instead.
int BetterDailyReward::GetActiveDayIndex() const {
    return FindPlayerSave() ? Max((Today() - PlayerSave().dailyRewardStartDate.Date()).Days(), 0) % CYCLE_LENGTH : 0;
}

bool BetterDailyReward::IsFullCycleClaimed() const { return GetClaimMask() == FullMask; }

// Sets the bit alone: the claim date stays as it was, and no new cycle is started. An index
// outside the mask changes nothing in the save, though the panels are still refreshed.
void BetterDailyReward::MarkClaimed(int dayIndex) {
    if (FitsMask(dayIndex)) {
        PlayerSave().dailyRewardClaimMask |= 1 << dayIndex;
        SaveProgress();
    }
    NotifyPanels();
}

void BetterDailyReward::StartNewCycle() {
    PlayerSaveData& save = PlayerSave();
    save.dailyRewardClaimMask = 0;
    save.dailyRewardCycleIndex = SaturatingAdd(save.dailyRewardCycleIndex, 1);
    save.dailyRewardStartDate = Today();
}

// A fixed offset, with no daylight saving: 22:30 UTC is 01:30 on the next day here.
DateTime BetterDailyReward::GetRealNowTR() { return Clock::UtcNow().AddHours(HoursAheadOfUtc); }

void BetterDailyReward::RefreshUI() {
    const TimeSpan left = TimeToNextDay();
    remainingTimeText->SetText("{0:00}h {1:00}m", left.Hours(), left.Minutes());
    MetaNotificationManager::SetFlag("DailyReward", IsRewardReady());
}

void BetterDailyReward::NotifyPanels() {
    RefreshUI();
    dailyRewardsPanel->RefreshStates();
}

void BetterDailyReward::ScheduleNextDailyRewardNotification() const {
    const Reminder reminder{"daily_reward_notif", "Daily reward ready!", "Get your daily prizes!", "BetterDailyReward"};
    reminder.Schedule(std::trunc(TimeToNextDay().TotalSeconds()));
}

void BetterDailyReward::AddDebugOffset(TimeSpan delta) {
    debugOffset = debugOffset + delta;
    // One day logs as +1.00:00:00 and eight hours as +08:00:00.
    const std::string days = delta.Days() != 0 ? Format("{0}.", delta.Days()) : "";
    Log::Info("[DailyReward DEBUG] +{0}{1:D2}:{2:D2}:{3:D2} → {4}", days, delta.Hours(), delta.Minutes(),
              delta.Seconds(), GetSimulatedNowTR());
    NotifyPanels();
}

void BetterDailyReward::DebugFullReset() {
    // The debug offset is kept, so the new start date is today's on the moved clock.
    StartAfresh();
    Log::Info("[DailyReward DEBUG] Full reset completed. StartDate={0}", PlayerSave().dailyRewardStartDate);
    NotifyPanels();
}

void BetterDailyReward::DebugClaimReward() {
    ClaimReward();
    DebugClaimMask();
}

void BetterDailyReward::DebugClaimMask() const {
    // The bitset prints day 0 at the right, so a mask of 5 reads 0000101.
    Log::Info("[DailyReward] Mask={0}, ActiveDay={1}, NextUnclaimed={2}",
              std::bitset<CYCLE_LENGTH>(GetClaimMask()).to_string(), GetActiveDayIndex(), GetNextUnclaimedDay());
}

} // namespace orsk
