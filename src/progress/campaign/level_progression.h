#pragma once

#include "core/definitions/difficulty.h"
#include "core/rewards/reward_entry.h"
#include "engine/data/asset.h"

namespace orsk {

/// A milestone: so many stars, and what they earn.
struct StarRewardStage {
    int requiredStars = 0;
    RewardEntry reward;

    void Fields(Archive& a);
};

/// The milestones that one difficulty's stars earn. Claims are saved by position, so only ever append.
class StarRewardStageSO final : public Asset {
public:
    MapDiffuculty difficulty = MapDiffuculty::Normal;
    std::vector<StarRewardStage> rewardStages;

    bool IsClaimed(int index) const;

    void Fields(Archive& a) override;
};

/// The best stars of each level on each difficulty.
class LevelProgressionSystem {
public:
    static constexpr int MostStars = 3;

    /// On the selected difficulty. Only a better result replaces the stored one; it always saves.
    static void SubmitStars(const std::string& levelID, int starsEarned);
    /// On the selected difficulty; 0 before the save is loaded.
    static int GetLevelStars(std::string_view levelID);
    static int GetTotalStars(MapDiffuculty difficulty);
    static bool HasAnyClaimableStarReward();
};

} // namespace orsk
