/*
 * Detects a clock set back by more than a day against the latest time seen, and then shifts the
 * record's timers and caps its calendar dates.
 */
#include "core/save/clock_guard.h"

#include "core/save/player_save_data.h"

#include <algorithm>

namespace orsk {
namespace {

void MoveTimersBack(PlayerSaveData& data, TimeSpan by) {
    const auto move = [by](DateTime& time) { time = time - by; };
    for (DateTime* time : {&data.energyLastRegenUtc, &data.bossRushKeyLastRegenUtc, &data.offlineLastUpdateTime,
                           &data.chestAdRefreshUtc, &data.nextFreeSummonRenewalTimeUtc, &data.shopNextRefreshUtc,
                           &data.goldShopNextRefreshUtc, &data.dailyOffers.lastRefreshUtc}) {
        move(*time);
    }
    for (auto& [id, offer] : data.multiDayOffers) {
        move(offer.nextClaimTimeUtc);
    }
    for (ChestSaveData& chest : data.chestSlots) {
        // Chests keep their start as raw ticks, hence the detour through DateTime.
        chest.startTicks = (DateTime(chest.startTicks) - by).Ticks();
    }
}

/// What comes once in a calendar day or week has been had for the new one.
void BringCalendarsTo(PlayerSaveData& data, DateTime now) {
    for (DateTime* time :
         {&data.lastLoginTime, &data.dailyQuests.lastRefreshTimeUtc, &data.weeklyQuests.lastRefreshTimeUtc}) {
        *time = std::min(*time, now);
    }
}

} // namespace

void FollowClock(PlayerSaveData& data, DateTime now) {
    if (const TimeSpan back = data.lastSeenUtc - now; back > TimeSpan(TimeSpan::TicksPerDay)) {
        // If the clock falls from day 10 to day 3, a timer due on day 11 moves to day 4 and still
        // has one day left.
        MoveTimersBack(data, back);
        BringCalendarsTo(data, now);
        data.lastSeenUtc = now;
    }
    // Taking the later time means that a small step back leaves the mark in place, so several
    // small steps add up until they pass a day.
    data.lastSeenUtc = std::max(data.lastSeenUtc, now);
}

} // namespace orsk
