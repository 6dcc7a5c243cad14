#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/data/asset.h"
#include "engine/scene/singleton.h"

namespace orsk {

class AssetTypes;
class LevelUpPopupUI;
struct HomeScreen;

/// What reaching a player level pays. Only rows of a resource count.
class LevelUpRewardSO final : public Asset {
public:
    int level = 0;
    std::vector<RewardEntry> rewards;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The asset "LevelUpRewards".
class LevelUpRewardDatabaseSO final : public Asset {
public:
    std::vector<Ref<const LevelUpRewardSO>> all;

    /// Null when the level pays nothing.
    const LevelUpRewardSO* GetForLevel(int level) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Pays and celebrates the level-up that the player's record holds as pending.
class LevelUpManager final : public Singleton<LevelUpManager> {
public:
    Ref<const LevelUpRewardDatabaseSO> rewardDatabase;
    Ref<LevelUpPopupUI> popupUI;

    void Innit();
    static bool HasPendingLevelUp();
    /// Ends when the pop-up has been closed, or at once when nothing is pending.
    Routine OpenPendingLevelUpPopup();

    std::vector<ResolvedReward> PrepareRewards(int level) const;
    void GiveRewards(int level) const;
};

/// The manager and its hidden pop-up.
void BuildLevelUp(const HomeScreen& home);

void RegisterLevelUpAssets(AssetTypes& types);

} // namespace orsk
