/*
 * Takes a rewarded advert from loading to payment. Once the service is initialized,
 * RewardedAdsButton loads an advert; ShowAd then records the request in `showing`, turns the
 * screen to portrait, pauses the game and starts a time-out. Completion, failure and time-out all
 * end in Finish, which undoes those steps before it calls the caller's callback or grants the
 * target's own reward.
 */
#include "menu/adverts/rewarded_ads.h"

#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "menu/adverts/house_advert_screen.h"
#include "menu/shop/timed_shops.h"
#include "progress/quests/quest_event_router.h"
#include "services/device/screen_rotation.h"
#include "services/services.h"

namespace orsk {

namespace {

/// Real seconds that the service has to start an advert.
constexpr float ShowTimeout = 2;

// Sets the orientation and what the device may turn to together: portrait shuts out both landscape
// sides, and landscape allows both but starts on the left.
void TurnScreen(bool portrait) {
    ScreenRotation& screen = Services().Rotation();
    screen.orientation = portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    screen.allowPortrait = portrait;
    screen.allowLandscapeLeft = !portrait;
    screen.allowLandscapeRight = !portrait;
}

/// An advert watched for a mini-shop that the scene lacks counts against the day's adverts, as the shop would have
/// counted it, and pays nothing.
void GrantFromShop(const Ref<TimedShopController>& shop, int PlayerSaveData::* used, std::string_view kind) {
    if (shop) {
        shop->GrantAdReward();
        return;
    }
    // The member pointer picks the day's counter, so one function serves gold and energy. The sum
    // stops at the largest int and does not wrap round.
    int& count = PlayerSave().*used;
    count = SaturatingAdd(count, 1);
    Log::Error("[RewardedAdsButton] The scene has no {0} shop: the advert is counted and pays nothing.", kind);
}

} // namespace

void AdsInitializer::Created() {
    // An earlier scene may have started the service already, and then OnInitialized is not raised
    // again.
    if (RewardedAdverts& adverts = Services().Adverts(); !adverts.IsInitialized() && adverts.IsSupported()) {
        adverts.Initialize(_gameId, _testMode).Then(*this, [this] { OnInitialized(); });
    }
}

void RewardedAdsButton::Created() {
    Services().Adverts().OnStarted.Add(*this, &RewardedAdsButton::OnShowStarted);
    AdsInitializer::Ensure().OnInitialized.Add(*this, &RewardedAdsButton::LoadAd);
    // The event may have been raised before this scene existed, so a service that is ready gets
    // its load request here.
    if (Services().Adverts().IsInitialized()) {
        LoadAd();
    }
}

bool RewardedAdsButton::IsAdReady() const { return _isAdLoaded && Services().Adverts().IsInitialized(); }

void RewardedAdsButton::LoadAd() {
    if (!Services().Adverts().IsInitialized()) {
        Log::Warning("[RewardedAdsButton] Cannot load ad: Advertisement is not initialized yet");
        return;
    }
    Log::Info("[RewardedAdsButton] Loading ad: {0}", _adUnitId);
    // Not ready until the service answers, so ShowAd refuses while a load is under way.
    _isAdLoaded = false;
    const auto loaded = [this] {
        _isAdLoaded = true;
        Log::Info("[RewardedAdsButton] Ad successfully loaded and ready!");
    };
    const auto failed = [this](const std::string& reason) {
        _isAdLoaded = false;
        Log::Warning("Error loading Ad Unit {0}: {1}", _adUnitId, reason);
    };
    Services().Adverts().Load(_adUnitId).Then(*this, loaded, failed);
}

// While an advert runs, a second call is dropped and neither of its callbacks is called.
void RewardedAdsButton::ShowAd(RewardedAdTarget target, Action onCompleted, Action onFailed) {
    if (showing) {
        return;
    }
    if (!IsAdReady()) {
        Log::Warning("[RewardedAdsButton] Ad is not ready to show!");
        // Starts a load for the next try and reports failure at once. Nothing has been paused or
        // turned yet, so there is nothing to undo.
        LoadAd();
        if (onFailed) {
            onFailed();
        }
        return;
    }
    // Has to be set before Show, because the answer is tied to this object and Finish reads the
    // target and callbacks from it.
    showing.emplace(target, std::move(onCompleted), std::move(onFailed));
    Services().Adverts().Show(_adUnitId).Then(
        *showing, [this](AdvertOutcome outcome) { Finish(outcome == AdvertOutcome::Completed); },
        [this](const std::string& reason) { OnShowFailed(reason); });
    // The loaded advert is now spent, so the next one is requested straight away.
    LoadAd();
    SetPortraitMode();
    TimeScaleManager::Instance()->PauseGame();
    // Counted in real time, as the game's own clock has just been paused. OnShowStarted stops it,
    // so it limits the wait for the start and not the length of the advert.
    showTimeout = AfterReal(ShowTimeout, [this] { OnShowTimedOut(); });
}

void RewardedAdsButton::SetPortraitMode() {
    TurnScreen(true);
    // TurnScreen leaves this flag alone, so it is set here.
    Services().Rotation().allowPortraitUpsideDown = false;
}

void RewardedAdsButton::SetLandscapeMode() { TurnScreen(false); }

void RewardedAdsButton::OnShowStarted(const std::string& placement) {
    showTimeout.Stop();
    Log::Info("[RewardedAdsButton] Ad show started: {0}", placement);
}

void RewardedAdsButton::OnShowFailed(const std::string& reason) {
    Log::Warning("Error showing Ad Unit {0}: {1}", _adUnitId, reason);
    Finish(false);
}

void RewardedAdsButton::OnShowTimedOut() {
    Log::Warning("[RewardedAdsButton] Ad show timeout - restoring timescale");
    Finish(false);
}

// Needs `showing` to be set. Each call empties it and stops the time-out, so one advert is settled
// once: after a time-out, a late answer finds its owner gone.
void RewardedAdsButton::Finish(bool watched) {
    // Copied out first, because the reset destroys the callbacks. With `showing` empty and the
    // game running again, a callback may itself call ShowAd.
    const Showing ended = *showing;
    showing.reset();
    showTimeout.Stop();
    TimeScaleManager::Instance()->ResumeGame();
    SetLandscapeMode();

    Log::Info("[RewardedAdsButton] Ad {0}", watched ? "completed" : "not completed");
    // A callback replaces the reward and the save that follows it. A watched Gold advert without
    // onCompleted is granted and saved here; with one, only the callback runs. An unwatched advert
    // without onFailed does nothing more.
    if (const Action& callback = watched ? ended.onCompleted : ended.onFailed) {
        callback();
    } else if (watched) {
        Grant(ended.target);
        SaveProgress();
    }
}

// Chest and Diamond pay nothing here, so a reward for them has to come from the onCompleted given
// to ShowAd.
void RewardedAdsButton::Grant(RewardedAdTarget target) const {
    switch (target) {
    case RewardedAdTarget::Gold:
        GrantFromShop(goldShopController, &PlayerSaveData::goldRewardedAdUsed, "gold");
        Log::Info("Reklamı izledi ve gold aldı");
        break;
    case RewardedAdTarget::Energy:
        GrantFromShop(energyShopController, &PlayerSaveData::energyRewardedAdUsed, "energy");
        Log::Info("Reklamı izledi ve enerji aldı");
        break;
    case RewardedAdTarget::Quest:
        QuestEventRouter::OnAdWatched();
        Log::Info("[RewardedAdsButton] Reklamı izledi, WatchAd quest progress eklendi");
        break;
    case RewardedAdTarget::Chest: Log::Info("[RewardedAdsButton] Chest ad completed - should use callback"); break;
    case RewardedAdTarget::Diamond: break;
    }
}

RewardedAdsButton& BuildAdverts(Object& systems) {
    // ShowAd and Finish use the instance without checking it, so it has to exist wherever this
    // button does.
    systems.GetOrAdd<TimeScaleManager>();
    AdsInitializer::Ensure();
    BuildHouseAdvertScreen();
    return systems.Add<RewardedAdsButton>();
}

} // namespace orsk
