#pragma once

#include "core/rewards/reward_tables.h"

namespace orsk {

/// Reward tables by level index: the assets "LevelRewardDatabase" and, at index 0, "BossRushRewardDatabase".
class LevelRewardDatabaseSO final : public Asset {
public:
    std::vector<Ref<const LevelRewardSO>> allLevels;

    /// Null when no table has that index.
    const LevelRewardSO* GetByIndex(int levelIndex) const;

    void Fields(Archive& a) override;
};

} // namespace orsk
