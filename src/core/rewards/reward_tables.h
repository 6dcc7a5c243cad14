#pragma once

#include "core/definitions/difficulty.h"
#include "engine/data/asset.h"

namespace orsk {

class ResourceTypeSO;

/// One row of a reward table. The calculator pays only rows that are guaranteed and previewed, at their fixed amount.
struct LevelRewardEntry {
    Ref<const ResourceTypeSO> resourceType;
    bool isGuaranteed = false;
    /// In per cent.
    float dropChance = 0;
    int fixedAmount = 0;
    int minAmount = 0;
    int maxAmount = 0;
    bool showInPreview = true;
    bool useMinMax = false;

    void Fields(Archive& a);
};

/// The rows of a level's table for one difficulty.
struct DifficultyRewardData {
    MapDiffuculty difficulty = MapDiffuculty::Normal;
    std::vector<LevelRewardEntry> rewardEntries;

    void Fields(Archive& a);
};

/// What winning one campaign level gives.
class LevelRewardSO final : public Asset {
public:
    int LevelIndex = 0;
    std::vector<LevelRewardEntry> baseRewardEntries;
    /// Whether `baseRewardEntries`, when it has rows, serves every difficulty.
    bool useUnified = true;
    std::vector<DifficultyRewardData> rewardsPerDifficulty;
    int CompletionXP = 0;
    std::vector<std::string> UnlockTowerIDs;
    std::vector<std::string> UnlockHeroIDs;

    const std::vector<LevelRewardEntry>& GetRewardsFor(MapDiffuculty difficulty) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// What a boss rush gives once it has cleared so many waves.
struct BossRushRewardThreshold {
    /// The waves that must have been cleared.
    float waveThreshold = 0;
    std::vector<LevelRewardEntry> rewards;

    void Fields(Archive& a);
};

/// What a boss rush gives, by how far it went.
class BossRushRewardData final : public Asset {
public:
    std::vector<BossRushRewardThreshold> bossRushRewardTable;

    void Fields(Archive& a) override;
};

/// A table for a lost level.
class LoseRewardSO final : public Asset {
public:
    std::vector<LevelRewardEntry> loseRewards;

    void Fields(Archive& a) override;
};

} // namespace orsk
