/*
 * Takes the price of a chest in keys, diamonds or an advert. Keys and diamonds are spent at once
 * and `Unlock` returns true; an advert returns false, and the opening then depends on the
 * callbacks. `Unlock` does not repeat the test in `CanUnlock`, so the caller has to ask first.
 */
#include "menu/key_chests/unlock_strategies.h"

#include "core/resources/resource_manager.h"
#include "menu/adverts/rewarded_ads.h"
#include "menu/key_chests/key_chest_config.h"
#include "menu/key_chests/key_chest_manager.h"

namespace orsk {

bool RewardedAdService::IsRewardedAdReady() const {
    return RewardedAdsButton::Instance() && RewardedAdsButton::Instance()->IsAdReady();
}

void RewardedAdService::ShowRewardedAd(Action onCompleted, Action onFailed) {
    if (RewardedAdsButton* adverts = RewardedAdsButton::Instance()) {
        adverts->ShowAd(RewardedAdTarget::Chest, std::move(onCompleted), std::move(onFailed));
        return;
    }
    Log::Error("[RewardedAdService] The scene has no RewardedAdsButton, so no ad can be shown");
    // Reports the failure at once, so that a caller waiting for either callback is not left
    // hanging.
    if (onFailed) {
        onFailed();
    }
}

bool KeyUnlockStrategy::CanUnlock(const KeyChestConfigSO& config) const { return config.HasKeys(); }

bool KeyUnlockStrategy::Unlock(const KeyChestConfigSO& config) const {
    ResourceManager::Instance()->Spend(config.keyType, config.keyCost, "KeyChestUnlock");
    return true;
}

bool DiamondUnlockStrategy::CanUnlock(const KeyChestConfigSO& config) const {
    // Diamonds only stand in for missing keys: a player who can pay in keys is refused, however
    // many diamonds they have.
    return config.allowDiamondFallback && !config.HasKeys() && config.HasDiamonds();
}

bool DiamondUnlockStrategy::Unlock(const KeyChestConfigSO& config) const {
    ResourceManager::Instance()->Spend(config.diamondType, config.diamondCost, "KeyChestDiamondUnlock");
    return true;
}

void AdUnlockStrategy::SetCallbacks(IAdService::Action onCompleted, IAdService::Action onFailed) {
    _onAdCompleted = std::move(onCompleted);
    _onAdFailed = std::move(onFailed);
}

bool AdUnlockStrategy::CanUnlock(const KeyChestConfigSO& config) const {
    // Asking about the limit can start a new advert window, so this question may change the
    // record.
    return _adService && config.canUnlockWithAd && !KeyChestManager::IsChestAdLimitReached(config.chestID);
}

bool AdUnlockStrategy::Unlock(const KeyChestConfigSO& /*config*/) const {
    // Passes copies of the callbacks, so they outlive this strategy if the advert ends later.
    // `SetCallbacks` has to come first.
    _adService->ShowRewardedAd(_onAdCompleted, _onAdFailed);
    return false;
}

} // namespace orsk
