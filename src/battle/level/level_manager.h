#pragma once

#include "core/definitions/difficulty.h"
#include "core/rewards/reward_entry.h"
#include "engine/scene/singleton.h"

namespace orsk {

class BossRushRewardData;
class CastleHealthComponent;
class LevelDefinition;
class LevelRewardSO;

/// Follows a level from its start to its one ending, pays for it, and hands the outcome to the interface.
class LevelManager final : public Singleton<LevelManager> {
public:
    std::vector<Ref<const LevelRewardSO>> rewardConfigs;
    Ref<const BossRushRewardData> bossRushRewardData;
    /// Filled by the builder of the castles.
    std::vector<Ref<CastleHealthComponent>> castleHealthComponents;

    const std::vector<Ref<CastleHealthComponent>>& CastleHealthComponents() const { return castleHealthComponents; }
    /// Null when the level has none.
    const LevelRewardSO* CurrentLevelReward() const;
    /// True from the win, or from the fall that no revive undid.
    bool IsGameEnded() const { return isGameEnded; }

    void WinGame();
    /// A castle has fallen for good.
    void HandleCastleDestroyed();
    /// The castles stand again. Wins the level if its last wave ended while one was down.
    void HandleRevive();
    /// Only notes it in the log: nothing is paid by the wave.
    void OnWaveCompleted() const;
    /// A boss of that wave of a boss rush has been killed.
    void OnBossDefeated(int waveNumber);

    /// Pays the level's table for the selected difficulty, and returns what was paid.
    static std::vector<RewardEntry> ComputeAndGrantCampaignRewards(bool isVictory, const LevelRewardSO& levelConfig);
    /// Saves what was paid. The unlocks themselves are the end panel's.
    static void UnlockContentForLevel(const LevelRewardSO& levelConfig);
    /// Rolls the table's chances and ranges. Nothing is multiplied or paid.
    static std::vector<RewardEntry> GenerateFinalRewards(const LevelRewardSO& levelConfig, MapDiffuculty difficulty);
    static bool HasGivenWaveReward(int levelIndex, int waveNumber);
    static void MarkWaveRewardGiven(int levelIndex, int waveNumber);

private:
    void Started() override;

    void OfferDevCommands();
    void HandleCastleFell();
    void HandleLastWaveSpawned();
    void OnAllEnemiesCleared();
    void WinIfCastlesStand();
    void ShowBossRushResults() const;
    void LoseGame();

    bool isGameEnded = false;
    bool isLastWaveOver = false;
    int highestWaveReached = 0;
};

/// Adds the level's manager, and the keepers of its loot and its experience.
void BuildLevelSession(const LevelDefinition& level);

} // namespace orsk
