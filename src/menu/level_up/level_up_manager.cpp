/*
 * Pays the rewards of a gained level and shows them in a pop-up when the menu's flow reaches this
 * step. The save carries the pending level until then. The manager clears it, pays, saves, and
 * only then opens the pop-up and waits for it to close, which holds the flow's step open
 * meanwhile. The rewards come from a database asset, looked up by level.
 */
#include "menu/level_up/level_up_manager.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/wallet_reward.h"
#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "menu/home/home_screen.h"
#include "menu/level_up/level_up_popup.h"
#include "menu/startup/popup_flow.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

/// Celebrates a pending level-up when the menu starts.
class LevelUpRewardStep final : public Component, public IMetaFlowStep {
    int order = 50;

    std::string_view Name() const override { return "LevelUpRewardStep"; }
    int Order() const override { return order; }
    bool CanRun() override { return LevelUpManager::HasPendingLevelUp(); }
    Routine RunStep() override { return LevelUpManager::Instance()->OpenPendingLevelUpPopup(); }
};

} // namespace

void LevelUpRewardSO::Fields(Archive& a) { a.Require("level", level)("rewards", rewards); }

void LevelUpRewardSO::Check(Problems& problems) const {
    for (const RewardEntry& row : rewards) {
        if (row.resourceType) {
            // Only resources go through the wallet, so a row without one is reported as a problem.
            CheckWalletReward(*row.resourceType, row.amount, problems);
        } else {
            problems.Add("a level-up pays resources only");
        }
    }
}

// Null when no reward is listed for the level. Empty entries are skipped, and the first match
// wins.
const LevelUpRewardSO* LevelUpRewardDatabaseSO::GetForLevel(int level) const {
    const auto found =
        std::ranges::find_if(all, [&](const LevelUpRewardSO* reward) { return reward && reward->level == level; });
    return found == all.end() ? nullptr : found->Get();
}

void LevelUpRewardDatabaseSO::Fields(Archive& a) { a.Require("all", all); }

void LevelUpRewardDatabaseSO::Check(Problems& problems) const {
    // Goes through the reward assets and not the list, so one that was never listed is found too.
    // If two listed rewards share level 5, the lookup returns the first, and the second is
    // reported.
    for (const LevelUpRewardSO& reward : Assets::All<LevelUpRewardSO>()) {
        problems.Require(GetForLevel(reward.level) == &reward, "'{0}' is not listed, or level {1} is listed twice",
                         reward.AssetName(), reward.level);
    }
}

// Only logs. The payment waits for the menu step, which reads the pending level from the save.
void LevelUpManager::Innit() {
    MetaSaveManager::Instance()->OnPlayerLevelUp.Add(
        *this, [] { Log::Info("[LevelUpManager] META LEVEL UP → Popup MetaFlow tarafindan tetiklenecek."); });
}

// False when there is no save yet, or when the flag is set without a level above 0.
bool LevelUpManager::HasPendingLevelUp() {
    const PlayerSaveData* save = FindPlayerSave();
    return save && save->hasUnclaimedLevelUp && save->lastUnclaimedLevel > 0;
}

Routine LevelUpManager::OpenPendingLevelUpPopup() {
    if (!HasPendingLevelUp()) {
        co_return;
    }
    // One save holds both the payment and the cleared flag, so that quitting now cannot pay twice.
    PlayerSave().hasUnclaimedLevelUp = false;
    // Takes the level out while resetting it, since both the payment and the pop-up still need the
    // number.
    const int level = std::exchange(PlayerSave().lastUnclaimedLevel, 0);
    GiveRewards(level);
    SaveProgress();

    // Works the rewards out again from the same level, so the pop-up lists what was just paid.
    popupUI->Show(PrepareRewards(level));
    // Also ends when the pop-up itself is gone, so that the flow does not wait for ever.
    co_await Until([this] { return !popupUI || !popupUI->IsOpen(); });
}

// Serves both the payment and the display, which keeps them alike. A level without a table gives
// an empty list: nothing is paid, but the pop-up still opens.
std::vector<ResolvedReward> LevelUpManager::PrepareRewards(int level) const {
    std::vector<ResolvedReward> rows;
    if (const LevelUpRewardSO* table = rewardDatabase->GetForLevel(level)) {
        for (const RewardEntry& row : table->rewards) {
            if (row.resourceType && row.amount > 0) {
                rows.push_back({row.resourceType, row.amount});
            }
        }
    }
    return rows;
}

void LevelUpManager::GiveRewards(int level) const {
    for (const auto& [resource, amount] : PrepareRewards(level)) {
        ResourceManager::Instance()->Earn(resource, amount, "LevelUpReward");
    }
}

// Puts the manager and its step on the pop-up's own object, then adds the step to the flow that
// runs it.
void BuildLevelUp(const HomeScreen& home) {
    LevelUpPopupUI& popup = AddLevelUpPopup(*home.dialogs);
    LevelUpManager& manager = popup.object.Add<LevelUpManager>();
    manager.rewardDatabase = Assets::Get<LevelUpRewardDatabaseSO>("LevelUpRewards");
    manager.popupUI = popup;
    home.popupFlow->stepBehaviours.emplace_back(popup.object.Add<LevelUpRewardStep>());
}

void RegisterLevelUpAssets(AssetTypes& types) {
    types.Add<LevelUpRewardSO, LevelUpRewardDatabaseSO>();
    // The name must match the one that `BuildLevelUp` asks for.
    types.Require<LevelUpRewardDatabaseSO>("LevelUpRewards");
}

} // namespace orsk
