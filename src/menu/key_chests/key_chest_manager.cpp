/*
 * Opens key chests for keys, an advert or diamonds. A strategy decides whether and how a chest is
 * unlocked: OpenChest pays at once when Unlock returns true, and an advert pays through its
 * watched callback. Both paths end in ProcessChestOpening, which rolls, credits, saves and shows
 * the rewards. Advert counts are kept per chest in the save but share one refresh time, and
 * CheckAndRefreshChestAdLimit clears a window that has run out before they are read or raised.
 */
#include "menu/key_chests/key_chest_manager.h"

#include "core/definitions/definition_database.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/draw/sprite.h"
#include "engine/time/clock.h"
#include "menu/collection/collection_screen.h"
#include "menu/key_chests/key_chest_roll.h"
#include "widgets/rewards/reward_popup.h"

#include <ranges>

namespace orsk {

namespace {

const Sprite* IconOf(const TowerInstanceData& tower) {
    const TowerDefinitionSO* definition = MetaSaveManager::Instance()->towerDatabase->Get(tower.DefinitionID);
    return definition ? definition->towerCardIcon.Get() : nullptr;
}

const Sprite* IconOf(const SpellInstanceData& spell) {
    const SpellStrategySO* definition = MetaSaveManager::Instance()->abilityDatabase->Get(spell.DefinitionID);
    return definition ? definition->icon.Get() : nullptr;
}

/// The record keeps instances in the order made, so the new ones are those beyond the number owned before.
template <class DisplayData, class Instances>
void AddNewInstances(RewardDisplayList& shown, const Instances& owned, int ownedBefore) {
    // With 3 owned before and 5 now, it skips 3 and shows the last two. One without an icon is
    // left out of the display, but stays in the save.
    for (const auto& [id, instance] : owned | std::views::drop(ownedBefore)) {
        if (const Sprite* icon = IconOf(instance)) {
            shown.push_back(std::make_shared<DisplayData>(icon, 1, instance.Rarity, instance));
        }
    }
}

} // namespace

KeyChestManager::KeyChestManager() : AdService(object.AddChild("AdService").Add<RewardedAdService>()) {}

void KeyChestManager::OpenChestWithAd(const KeyChestConfigSO& config) {
    if (IsChestAdLimitReached(config.chestID)) {
        Log::Warning("[KeyChestManager] Chest ad limit reached for {0}. Cannot open chest with ad.", config.chestID);
        return;
    }
    // The callback may run after this function has returned, so it holds its own references to the
    // manager and the chest instead of relying on locals.
    const auto watched = [self = Ref(*this), chest = Ref(config)] {
        // The scope in OpenChest ends when that returns, so the callback needs one of its own.
        const PurchaseScope purchase;
        // Counted only once the advert is watched, so a failed showing uses up none of the limit.
        IncrementChestAdUsed(chest->chestID);
        self->ProcessChestOpening(*chest);
    };
    AdUnlockStrategy strategy(AdService);
    strategy.SetCallbacks(watched, [] { Log::Info("[KeyChestManager] Ad show failed"); });
    OpenChest(config, strategy);
}

void KeyChestManager::OpenChest(const KeyChestConfigSO& config, const IChestUnlockStrategy& strategy) {
    if (!strategy.CanUnlock(config)) {
        Log::Warning("[KeyChestManager] Cannot unlock chest: {0} - Strategy {1} returned false", config.chestID,
                     strategy.GetUnlockText());
        return;
    }
    Log::Info("[KeyChestManager] Unlock check passed, proceeding to unlock chest: {0}", config.chestID);
    const PurchaseScope purchase;
    // A strategy that pays through a callback must return false here, or the chest would pay
    // twice.
    if (strategy.Unlock(config)) {
        ProcessChestOpening(config);
    }
}

void KeyChestManager::ProcessChestOpening(const KeyChestConfigSO& config) {
    const PlayerSaveData& save = PlayerSave();
    // Both counts are taken before the roll, as AddNewInstances tells new towers and spells by
    // them. save is a reference, so the lists read afterwards include what the payout added.
    const int towersBefore = save.towerInstances.Count();
    const int spellsBefore = save.spellInstances.Count();

    const DropChanceCalculator calculator;
    const GameElementExpander expander;
    RewardDisplayList shown;
    for (const auto& [resource, amount] : WeightedRewardPool(config, calculator, expander).RollRewards()) {
        ResourceManager::Instance()->Earn(resource, amount, "KeyChestReward");
        shown.push_back(std::make_shared<ResourceRewardDisplayData>(resource->resourceIcon, amount, resource));
    }
    AddNewInstances<TowerInstanceRewardDisplayData>(shown, save.towerInstances, towersBefore);
    AddNewInstances<SpellInstanceRewardDisplayData>(shown, save.spellInstances, spellsBefore);
    if (shown.empty()) {
        Log::Warning("[KeyChestManager] No rewards to display for chest: {0}", config.chestID);
        return;
    }

    SaveProgress();
    RewardPopupController::Ensure().Show(std::move(shown),
                                         Present{config.chestIcon, config.openedIcon, config.glow, config.displayName});
    CollectionUIController::Redraw();
    OnChestOpened();
    Log::Info("[KeyChestManager] Chest opened successfully. Tower instances: {0}, Spell instances: {1}",
              save.towerInstances.Count(), save.spellInstances.Count());
}

std::vector<std::unique_ptr<IChestUnlockStrategy>>
KeyChestManager::GetAvailableStrategies(const KeyChestConfigSO& config) const {
    std::vector<std::unique_ptr<IChestUnlockStrategy>> ways;
    ways.push_back(std::make_unique<KeyUnlockStrategy>());
    ways.push_back(std::make_unique<AdUnlockStrategy>(AdService));
    ways.push_back(std::make_unique<DiamondUnlockStrategy>());
    // Removal keeps the order, so callers get keys, advert, diamonds as far as each applies; if
    // the keys are short, the advert leads when it is possible.
    std::erase_if(ways, [&](const auto& way) { return !way->CanUnlock(config); });
    return ways;
}

int KeyChestManager::GetChestAdUsedCount(const std::string& chestID) {
    return CheckAndRefreshChestAdLimit() ? PlayerSave().chestRewardedAdUsed.ValueOr(chestID) : 0;
}

int KeyChestManager::GetRemainingChestAdCount(const std::string& chestID) {
    return Max(MaxAdsPerChest - GetChestAdUsedCount(chestID), 0);
}

void KeyChestManager::IncrementChestAdUsed(const std::string& chestID) {
    // The check comes first: if the window ran out while the advert played, the old counts are
    // cleared and this one is the first of the new window. Counting first would let the next check
    // wipe it.
    if (CheckAndRefreshChestAdLimit()) {
        const int used = ++PlayerSave().chestRewardedAdUsed[chestID];
        SaveProgress();
        Log::Info("[KeyChestManager] Chest ad used for {0}. Count: {1}/{2}", chestID, used, MaxAdsPerChest);
    }
}

std::optional<DateTime> KeyChestManager::GetChestAdRefreshTime() {
    return CheckAndRefreshChestAdLimit() ? std::optional(PlayerSave().chestAdRefreshUtc) : std::nullopt;
}

bool KeyChestManager::CheckAndRefreshChestAdLimit() {
    const PlayerSaveData* save = FindPlayerSave();
    if (save && Clock::UtcNow() >= save->chestAdRefreshUtc) {
        RefreshChestAdLimit();
    }
    // Tells callers whether there is a save to read the counts from.
    return save != nullptr;
}

void KeyChestManager::RefreshChestAdLimit() {
    PlayerSaveData& save = PlayerSave();
    for (auto& [chestID, used] : save.chestRewardedAdUsed) {
        used = 0;
    }
    // The window runs from this moment, not from the old deadline: if that passed at 10:00 and the
    // first check comes at 13:00, the next refresh is AdWindowHours after 13:00.
    save.chestAdRefreshUtc = Clock::UtcNow().AddHours(AdWindowHours);
    SaveProgress();
    Log::Info("[KeyChestManager] Global chest ad limit refreshed. Next refresh: {0}", save.chestAdRefreshUtc);
}

} // namespace orsk
