#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace orsk {

class KeyChestConfigSO;

/// Adverts, as the key chests need them.
class IAdService {
public:
    using Action = std::function<void()>;

    virtual ~IAdService() = default;
    virtual bool IsRewardedAdReady() const = 0;
    /// Runs one of the two: the first only for an advert that was watched to its end.
    virtual void ShowRewardedAd(Action onCompleted, Action onFailed) = 0;
};

/// Hands the key chests' adverts to the scene's advert service.
class RewardedAdService final : public Component, public IAdService {
public:
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(Action onCompleted, Action onFailed) override;
};

/// A way to pay for a key chest.
class IChestUnlockStrategy {
public:
    virtual ~IChestUnlockStrategy() = default;
    virtual bool CanUnlock(const KeyChestConfigSO& config) const = 0;
    /// Takes the price. False when the chest is not to be opened yet, because the strategy will report back.
    virtual bool Unlock(const KeyChestConfigSO& config) const = 0;
    virtual std::string_view GetUnlockText() const = 0;
};

/// Opens the chest for its price in keys.
class KeyUnlockStrategy final : public IChestUnlockStrategy {
public:
    bool CanUnlock(const KeyChestConfigSO& config) const override;
    bool Unlock(const KeyChestConfigSO& config) const override;
    std::string_view GetUnlockText() const override { return "USE KEY"; }
};

/// Open only to a player who is short of keys.
class DiamondUnlockStrategy final : public IChestUnlockStrategy {
public:
    bool CanUnlock(const KeyChestConfigSO& config) const override;
    bool Unlock(const KeyChestConfigSO& config) const override;
    std::string_view GetUnlockText() const override { return "USE DIAMOND"; }
};

/// Shows an advert, and reports back when it is over.
class AdUnlockStrategy final : public IChestUnlockStrategy {
public:
    explicit AdUnlockStrategy(IAdService* adService) : _adService(adService) {}

    void SetCallbacks(IAdService::Action onCompleted, IAdService::Action onFailed);
    /// An advert need not be ready: showing one that is not simply fails.
    bool CanUnlock(const KeyChestConfigSO& config) const override;
    bool Unlock(const KeyChestConfigSO& config) const override;
    std::string_view GetUnlockText() const override { return "WATCH AD"; }

private:
    Ref<IAdService> _adService;
    IAdService::Action _onAdCompleted, _onAdFailed;
};

} // namespace orsk
