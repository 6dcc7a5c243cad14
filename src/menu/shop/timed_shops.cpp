/*
 * Runs both timed shops from one base class, whose Rules point at the save fields that belong to
 * each shop. A window begins in CheckAndSetupShop after loading, or in HandleShopRefresh during
 * play; RefreshShop resets the save first, and SetUpCards then dresses the cards from it. A gift
 * is marked as taken before its card pays. An advert is only started by the press, and
 * GrantAdReward counts and pays it later.
 */
#include "menu/shop/timed_shops.h"

#include "core/events/game_events.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/time/global_timer_manager.h"
#include "engine/ui/graphics.h"
#include "menu/shop/shop_catalog.h"
#include "menu/shop/shop_item.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/badges/badges.h"
#include "progress/energy/energy_manager.h"
#include "progress/quests/quest_event_router.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {

Routine TimedShopController::Innit() {
    MetaSaveManager::Instance()->OnSaveLoaded.AddOnce(*this, &TimedShopController::CheckAndSetupShop);
    // The handler is virtual, so a pointer to the base member still calls EnergyShopController's
    // override.
    GlobalTimerManager::OnAwardReady.AddOnce(*this, &TimedShopController::HandleShopRefresh);
    co_await NextFrame();
}

void TimedShopController::CheckAndSetupShop() {
    if (Clock::UtcNow() >= PlayerSave().*rules.nextRefresh) {
        // The new window counts from now and not from the stored time, so missed windows are not
        // made up: with an interval of 8 hours, a stored 06:00 and a start at 20:00, the next one
        // falls at 04:00.
        RefreshShop(Clock::UtcNow().AddHours(config->refreshIntervalHours));
    }
    SetUpCards();
}

void TimedShopController::HandleShopRefresh() {
    RefreshShop(GlobalTimerManager::Instance()->GetNextAwardTimeUTC());
    SetUpCards();
}

void TimedShopController::RefreshShop(DateTime until) const {
    PlayerSaveData& save = PlayerSave();
    save.*rules.freeRewardClaimed = false;
    save.*rules.rewardedAdUsed = 0;
    // Stored together with the cleared marks, as a start-up that still found the old time would
    // reset the gift and the adverts once more.
    save.*rules.nextRefresh = until;
    SaveProgress();
}

void TimedShopController::SetUpCards() {
    const bool giftWaits = !(PlayerSave().*rules.freeRewardClaimed);
    MetaNotificationManager::SetFlag(rules.badge, giftWaits);
    freeRewardItem->Setup(*config->freeRewardSO, ShopItemType::FreeReward, [this] { OnFreeRewardClaimed(); });
    freeRewardItem->SetInteractable(giftWaits);
    adRewardItem->Setup(*config->adRewardSO, ShopItemType::RewardedAd, [this] { OnAdClicked(); });
    adRewardItem->SetUsesRemaining(PlayerSave().*rules.rewardedAdUsed, ShopItemUI::MaxAdUses);
    // Purchases for diamonds have no mark in the save, so nothing here limits them per window.
    diamondPurchaseItem->Setup(*config->diamondPurchaseSO, ShopItemType::DiamondPurchase);
}

void TimedShopController::OnFreeRewardClaimed() {
    // The card pays next, and saves the gift together with this mark.
    PlayerSave().*rules.freeRewardClaimed = true;
    // The cards are not set up again after a claim, so the card and the badge are brought into
    // line with the mark by hand.
    freeRewardItem->SetInteractable(false);
    MetaNotificationManager::SetFlag(rules.badge, false);
}

void TimedShopController::OnAdClicked() const {
    RewardedAdsButton::Instance()->ShowAd(rules.adTarget);
    AnalyticsManager::Design(rules.adEvent);
}

void TimedShopController::GrantAdReward() {
    // The count rises here and not in OnAdClicked, so an advert broken off uses nothing up. The
    // increment comes first: after the first advert the card gets 1 of 2.
    adRewardItem->SetUsesRemaining(++(PlayerSave().*rules.rewardedAdUsed), ShopItemUI::MaxAdUses);
    config->adRewardSO->Grant("rewardedAds");
    ShowRewards(config->adRewardSO->Contents());
}

EnergyShopController::EnergyShopController()
    : TimedShopController({&PlayerSaveData::shopNextRefreshUtc, &PlayerSaveData::energyFreeRewardClaimed,
                           &PlayerSaveData::energyRewardedAdUsed, RewardedAdTarget::Energy, "EnergyFree",
                           "IAP:Energy:WatchAd"}) {}

void EnergyShopController::AddEnergy(const ShopSingleProductSO& product) const {
    ResourceManager& wallet = *ResourceManager::Instance();
    // Holding 27 of 30, a product of 5 pays 3. At or above the limit the room is zero or negative
    // and nothing is earned, but the save below still runs.
    if (const int room = maxEnergy - wallet.GetResourceAmount(product.resourceType); room > 0) {
        wallet.Earn(product.resourceType, Min(product.amount, room), "timedShopEnergy");
    }
    SaveProgress();
}

void EnergyShopController::HandleShopRefresh() {
    TimedShopController::HandleShopRefresh();
    EnergyNotificationManager::ScheduleEnergyFullNotification(config->refreshIntervalHours * 3600.0);
}

GoldShopController::GoldShopController()
    : TimedShopController({&PlayerSaveData::goldShopNextRefreshUtc, &PlayerSaveData::goldFreeRewardClaimed,
                           &PlayerSaveData::goldRewardedAdUsed, RewardedAdTarget::Gold, "GoldFree",
                           "IAP:Gold:WatchAd"}) {}

void GoldShopController::GrantAdReward() {
    // The base pays first, so that whoever hears of the change finds the new amount.
    TimedShopController::GrantAdReward();
    GameEvents::OnGoldChanged();
    QuestEventRouter::OnAdWatched();
}

void GoldShopController::OnFreeRewardClaimed() {
    TimedShopController::OnFreeRewardClaimed();
    GameEvents::OnGoldChanged();
}

void GoldShopController::UpdateCountdownUI() const {
    if (goldPanel->IsActive()) {
        refreshTimerText->SetText(RestockCountdown(PlayerSave().goldShopNextRefreshUtc));
    }
}

std::string RestockCountdown(DateTime utc) {
    // An instant already past is cut to zero, which keeps negative parts out of the text.
    const TimeSpan left = std::max(utc - Clock::UtcNow(), TimeSpan());
    return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace orsk
