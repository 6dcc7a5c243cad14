/*
 * Decides when a level is won or lost, pays for it and opens the end panel. Wave and castle events
 * lead to WinGame or HandleCastleDestroyed; whichever comes first sets isGameEnded and shuts the
 * other out, so a level is settled once. Rewards reach the wallet before the panel opens, and the
 * list passed on only shows what was paid. A fallen castle may open the revive panel instead,
 * which leaves the outcome undecided.
 */
#include "battle/level/level_manager.h"

#include "battle/castle/castle_health.h"
#include "battle/enemies/loot/loot_events.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_up_controller.h"
#include "battle/level/revive.h"
#include "battle/level/session_loot.h"
#include "battle/waves/wave_manager.h"
#include "core/resources/resource_manager.h"
#include "core/rewards/reward_pipeline.h"
#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/dev_commands.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "progress/analytics/analytics_manager.h"

namespace orsk {

namespace {

/// Pays what the source gives on the selected difficulty, and returns the rows.
std::vector<RewardEntry> Grant(const IRewardSource& source, bool won, int wavesCleared, std::string_view reason) {
    const RewardContext context{PlayerSave().selectedDifficulty, won, wavesCleared};
    std::vector<RewardEntry> paid;
    // The calculator applies the multipliers before the resolver makes the rows, so the amounts
    // earned and the amounts returned for display are the same.
    for (const ResolvedReward& row : DefaultRewardResolver().Resolve(
             RewardCalculator::Calculate(source, context, DefaultRewardMultiplierProvider::Instance()))) {
        ResourceManager::Instance()->Earn(row.Resource, row.Amount, reason);
        paid.push_back({row.Resource, row.Amount});
    }
    return paid;
}

// The player's level and the wallet each keep a count of experience.
RewardEntry GrantCompletionXP(int amount) {
    MetaSaveManager& save = *MetaSaveManager::Instance();
    save.AddXP(amount);
    ResourceManager::Instance()->Earn(save.XPResource, amount, "WinGame");
    return {save.XPResource, amount};
}

} // namespace

// Null when the level has no reward configuration; WinGame then still shows a victory, with an
// empty list.
const LevelRewardSO* LevelManager::CurrentLevelReward() const {
    return rewardConfigs.empty() ? nullptr : rewardConfigs.front().Get();
}

void LevelManager::Started() {
    AnalyticsManager::OnLevelStarted(Scenes::ActiveName(), Scenes::ActiveIndex());
    WaveManager::Instance()->OnWaveEnd.Add(*this, &LevelManager::OnWaveCompleted);
    WaveManager::Instance()->OnLastWaveSpawned.Add(*this, &LevelManager::HandleLastWaveSpawned);
    // The castles must be in the list before this runs: one added later is not listened to, and
    // its fall would go unnoticed.
    for (CastleHealthComponent* castle : castleHealthComponents) {
        castle->OnCastleDestroyed.Add(*this, &LevelManager::HandleCastleFell);
    }
    ReviveSessionManager::ResetForNewLevel();
    OfferDevCommands();
}

void LevelManager::OfferDevCommands() {
    DevCommands::Add(*this, "Level/Win", [this] { WinGame(); });
    DevCommands::Add(*this, "Level/Fall", [this] {
        CastleHealthComponent& castle = *castleHealthComponents.front();
        castle.TakeDamage(castle.MaxHealth, DamageType::Regular);
    });
    DevCommands::Add(*this, "Level/EndLastWave", [] {
        // The order matters: the first event makes HandleLastWaveSpawned subscribe to the second.
        // The other way round, the wave's end would pass before anyone waited for it.
        WaveManager::Instance()->OnLastWaveSpawned();
        WaveManager::Instance()->OnWaveEnd();
    });
    DevCommands::Add(*this, "Level/DropLoot", [] {
        for (const auto& [id, amount] :
             {std::pair{ResourceIds::XP, 60}, {ResourceIds::Gold, 60}, {ResourceIds::ReviveShard, 1}}) {
            LootEvents::TriggerLootDropped({ResourceManager::Instance()->GetByID(id), amount});
        }
    });
}

void LevelManager::OnWaveCompleted() const {
    Log::Trace("[LevelManager] Wave {0} is over.", WaveManager::Instance()->CurrentWaveIndex());
}

void LevelManager::HandleLastWaveSpawned() {
    if (!GameModeManager::Instance()->IsEndless()) {
        // Subscribing only now makes the next wave end the final one, and once is enough. Endless
        // mode never subscribes, so clearing a wave cannot win it.
        WaveManager::Instance()->OnWaveEnd.AddOnce(*this, &LevelManager::OnAllEnemiesCleared);
    }
}

void LevelManager::OnAllEnemiesCleared() {
    // Remembered because a castle may be down at this moment. The win is then withheld, and
    // HandleRevive tries again once the castle is back.
    isLastWaveOver = true;
    WinIfCastlesStand();
}

void LevelManager::HandleRevive() {
    if (isLastWaveOver) {
        WinIfCastlesStand();
    }
}

void LevelManager::WinIfCastlesStand() {
    // One fallen castle among several is enough to withhold the win.
    if (std::ranges::all_of(castleHealthComponents, [](const auto& castle) { return castle->HasAlive(); })) {
        WinGame();
    }
}

void LevelManager::WinGame() {
    // The flag is set and its old value tested in one step, so a second call, or one after a
    // defeat, pays and opens nothing.
    if (std::exchange(isGameEnded, true)) {
        return;
    }
    AnalyticsManager::OnLevelComplete(Scenes::ActiveName(), Scenes::ActiveIndex());
    if (GameModeManager::Instance()->IsBossRush()) {
        ShowBossRushResults();
        return;
    }
    std::vector<RewardEntry> collectedRewards;
    if (const LevelRewardSO* levelConfig = CurrentLevelReward()) {
        collectedRewards.push_back(GrantCompletionXP(levelConfig->CompletionXP));
        std::ranges::copy(ComputeAndGrantCampaignRewards(true, *levelConfig), std::back_inserter(collectedRewards));
        // Comes after both payments because it saves the progress, and they have to be part of
        // what is saved.
        UnlockContentForLevel(*levelConfig);
    }
    GameplayUI::Instance()->OpenEndGamePanel(true, std::move(collectedRewards));
}

void LevelManager::HandleCastleFell() {
    if (isGameEnded) {
        return;
    }
    const ResourceManager& wallet = *ResourceManager::Instance();
    // A revive needs all three: one left in this level, a mode other than boss rush, and at least
    // one token. isGameEnded stays false while the panel is open, so the level can still be won or
    // lost.
    if (ReviveSessionManager::HasReviveLeft() && !GameModeManager::Instance()->IsBossRush() &&
        wallet.HasEnoughResource(wallet.reviveTokenResource, 1)) {
        RevivePanelController::Open();
    } else {
        HandleCastleDestroyed();
        Log::Info("[Castle] Destroyed — revive unavailable, opening defeat panel.");
    }
}

// Ends the level without asking about a revive. After a win it does nothing.
void LevelManager::HandleCastleDestroyed() {
    if (std::exchange(isGameEnded, true)) {
        return;
    }
    if (GameModeManager::Instance()->IsBossRush()) {
        ShowBossRushResults();
    } else {
        LoseGame();
    }
}

void LevelManager::LoseGame() {
    AnalyticsManager::OnLevelFailed(Scenes::ActiveName(), Scenes::ActiveIndex());
    // The game is stopped before the panel opens. A defeat grants nothing here, hence the empty
    // list.
    TimeScaleManager::Instance()->SetTimeScale(0);
    GameplayUI::Instance()->OpenEndGamePanel(false, {});
}

void LevelManager::OnBossDefeated(int waveNumber) {
    // The mark only rises: waves 3, 5, 4 leave it at 5. It is the number of cleared waves that the
    // boss rush payment is based on.
    if (waveNumber > highestWaveReached) {
        highestWaveReached = waveNumber;
        Log::Info("[BossRush] Wave {0} passed!", waveNumber);
    }
}

void LevelManager::ShowBossRushResults() const {
    // A boss rush is presented as a victory even when the castle fell. Each call pays again, so
    // callers must have set isGameEnded first.
    GameplayUI::Instance()->OpenEndGamePanel(
        true, Grant(BossRushRewardSource(bossRushRewardData), true, highestWaveReached, "BossRush_Win"));
}

std::vector<RewardEntry> LevelManager::ComputeAndGrantCampaignRewards(bool isVictory,
                                                                      const LevelRewardSO& levelConfig) {
    return Grant(CampaignRewardSource(&levelConfig), isVictory, 0, "WinGame");
}

// Unlocks nothing itself: it logs and saves.
void LevelManager::UnlockContentForLevel(const LevelRewardSO& levelConfig) {
    Log::Info("[LevelManager] {0} is paid. Its unlocks come with the end panel.", levelConfig.AssetName());
    SaveProgress();
}

std::vector<RewardEntry> LevelManager::GenerateFinalRewards(const LevelRewardSO& levelConfig,
                                                            MapDiffuculty difficulty) {
    std::vector<RewardEntry> rolled;
    for (const LevelRewardEntry& entry : levelConfig.GetRewardsFor(difficulty)) {
        // Each entry is rolled on its own, so several or none may drop. A chance of 25 succeeds
        // about one time in four, and a guaranteed entry skips the roll. Entries without a
        // resource are passed over.
        if (entry.resourceType && (entry.isGuaranteed || Random().Range(0.f, 100.f) <= entry.dropChance)) {
            // Both ends of the range can come up: 2 to 5 may give 5. Nothing is paid here; the
            // caller receives only the list.
            rolled.push_back({entry.resourceType, entry.useMinMax
                                                      ? Random().RangeInclusive(entry.minAmount, entry.maxAmount)
                                                      : entry.fixedAmount});
        }
    }
    return rolled;
}

bool LevelManager::HasGivenWaveReward(int levelIndex, int waveNumber) {
    // Without a save, or without a list for this level, the answer is false. Asking goes through
    // lookups that can come back empty, so it records nothing.
    const PlayerSaveData* save = FindPlayerSave();
    const std::vector<int>* waves = save ? save->rewardedWaves.Find(levelIndex) : nullptr;
    return waves && std::ranges::find(*waves, waveNumber) != waves->end();
}

void LevelManager::MarkWaveRewardGiven(int levelIndex, int waveNumber) {
    // Adds without looking for a duplicate and does not save; ask HasGivenWaveReward first.
    PlayerSave().rewardedWaves[levelIndex].push_back(waveNumber);
}

void BuildLevelSession(const LevelDefinition& level) {
    // The loot and level-up components share the manager's object, so they live and go with it.
    // The castles are not filled in here, though the manager needs them by the time it starts.
    Object& session = NewObject("LevelSession");
    LevelManager& manager = session.Add<LevelManager>();
    manager.rewardConfigs = level.rewardConfigs;
    manager.bossRushRewardData = level.bossRushRewardData;
    session.Add<LootManager>();
    session.Add<LootModifierManager>();
    session.Add<GameplayLevelUpController>();
}

} // namespace orsk
