/*
 * Keeps the best stars of each level in the player's save and compares their sums with the
 * milestones of the reward tracks. Submitting and reading one level's stars go by the save's
 * selected difficulty, so that must be right before a result is submitted; totals are for the
 * difficulty passed in.
 */
#include "progress/campaign/level_progression.h"

#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"

namespace orsk {

void StarRewardStage::Fields(Archive& a) { a.Require("requiredStars", requiredStars).Require("reward", reward); }

bool StarRewardStageSO::IsClaimed(int index) const {
    const auto* claimed = PlayerSave().claimedStarRewards.Find(difficulty);
    // The saved claims may be shorter than the track; a position beyond their end is unclaimed.
    return claimed && index < Count(*claimed) && (*claimed)[index];
}

void StarRewardStageSO::Fields(Archive& a) {
    a.Require("difficulty", difficulty).Require("rewardStages", rewardStages);
}

void LevelProgressionSystem::SubmitStars(const std::string& levelID, int starsEarned) {
    PlayerSaveData& save = PlayerSave();
    auto& best = save.levelStars[levelID];
    // Clamped before the comparison, so that a result of 5 is stored as 3.
    if (const int stars = Clamp(starsEarned, 0, MostStars); stars > best.ValueOr(save.selectedDifficulty)) {
        best[save.selectedDifficulty] = stars;
    }
    SaveProgress();
}

int LevelProgressionSystem::GetLevelStars(std::string_view levelID) {
    const auto* best = FindPlayerSave() ? PlayerSave().levelStars.Find(levelID) : nullptr;
    return best ? Clamp(best->ValueOr(PlayerSave().selectedDifficulty), 0, MostStars) : 0;
}

int LevelProgressionSystem::GetTotalStars(MapDiffuculty difficulty) {
    int total = 0;
    for (const auto& [level, best] : PlayerSave().levelStars) {
        total = SaturatingAdd(total, best.ValueOr(difficulty));
    }
    return total;
}

bool LevelProgressionSystem::HasAnyClaimableStarReward() {
    for (const StarRewardStageSO& track : Assets::All<StarRewardStageSO>()) {
        const int earned = GetTotalStars(track.difficulty);
        for (int index = 0; index < Count(track.rewardStages); ++index) {
            // Each stage is tested, so their order does not matter: with 7 stars, stages at 3 and
            // 6 are reached and one at 9 is not.
            if (track.rewardStages[index].requiredStars <= earned && !track.IsClaimed(index)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace orsk
