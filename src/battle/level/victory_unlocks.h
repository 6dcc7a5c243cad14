#pragma once

#include "core/definitions/difficulty.h"
#include "core/rewards/reward_entry.h"

#include <string_view>
#include <vector>

namespace orsk {

class LevelRewardSO;

// What winning a campaign level opens. These change the player's record, and leave the saving to their caller.

/// For the castles' average share of their health.
int StarsForHealth(float healthRatio);

/// On the selected difficulty alone.
void UnlockNextLevel(std::string_view completedLevelId);
/// Winning the last level opens the difficulty after the one that it was won on.
void TryUnlockNextDifficultyChainIfEligible(std::string_view completedLevelId, MapDiffuculty completedOnDifficulty);
/// Gives the level's towers of which the player owns no copy, and appends a row for each.
void UnlockTowersFromLevelReward(const LevelRewardSO& levelReward, std::vector<RewardEntry>& rewards);

} // namespace orsk
