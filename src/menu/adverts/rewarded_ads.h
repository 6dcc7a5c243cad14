#pragma once

#include "engine/scene/singleton.h"
#include "services/device/rewarded_adverts.h"

#include <functional>
#include <optional>

namespace orsk {

class TimedShopController;

enum class RewardedAdTarget { Gold, Energy, Diamond, Quest, Chest };

/// Starts the advertising service, once in a run.
class AdsInitializer final : public Survivor<AdsInitializer> {
public:
    std::string _gameId = "orskaldia";
    bool _testMode = true;

    Event<> OnInitialized;

private:
    void Created() override;
};

/// The menu's rewarded adverts: keeps one loaded, pauses the game while it runs, and pays for one watched to its end.
class RewardedAdsButton final : public Singleton<RewardedAdsButton> {
public:
    using Action = std::function<void()>;

    std::string _adUnitId = "Rewarded_Android";
    /// Absent in a scene without the timed shops.
    Ref<TimedShopController> goldShopController, energyShopController;

    bool IsAdReady() const;
    void LoadAd();
    /// `onCompleted` takes the place of the target's own reward. Ignored while another advert runs.
    void ShowAd(RewardedAdTarget target, Action onCompleted = {}, Action onFailed = {});

    static void SetPortraitMode();
    static void SetLandscapeMode();

private:
    /// The advert that is running. It owns the service's answer, so one that comes after the time-out is not heard.
    struct Showing : Referable {
        Showing(RewardedAdTarget rewarded, Action completed, Action failed)
            : target(rewarded), onCompleted(std::move(completed)), onFailed(std::move(failed)) {}

        RewardedAdTarget target;
        Action onCompleted, onFailed;
    };

    void Created() override;
    void OnShowStarted(const std::string& placement);
    void OnShowFailed(const std::string& reason);
    void OnShowTimedOut();
    void Finish(bool watched);
    void Grant(RewardedAdTarget target) const;

    bool _isAdLoaded = false;
    std::optional<Showing> showing;
    RoutineHandle showTimeout;
};

/// Makes the scene's advert service, and the screen of the game's own advert.
RewardedAdsButton& BuildAdverts(Object& systems);

} // namespace orsk
