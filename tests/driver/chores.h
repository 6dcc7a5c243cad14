#pragma once

#include "driver/player.h"
#include "engine/time/date_time.h"

// What the bot does in the menu between levels, by taps alone. Each chore starts and ends on the home screen. It pays
// for nothing with diamonds, and leaves the diamond products alone.

namespace orsk::driver {

/// Puts the game aside for so long, and comes back to it.
void StayAway(const Player& player, TimeSpan span);

/// Taps the target, after scrolling to it if need be.
void Reach(const Player& player, std::string_view target);

void ClaimDailyReward(const Player& player);
void CollectOfflineGold(const Player& player);
void ClaimStars(const Player& player);
void ClaimQuests(const Player& player);
void UseKeys(const Player& player);
/// Opens those that are ready, and starts the others unlocking.
void TendChests(const Player& player);
/// The free one, and one for every shard.
void Summon(const Player& player);

/// All of the above.
void CollectRewards(const Player& player);

/// Merges, equips the best that it owns, and buys every upgrade that it can.
void SpendEarnings(const Player& player);

} // namespace orsk::driver
