#pragma once

#include "core/save/player_save_data.h"
#include "engine/scene/component.h"
#include "menu/adverts/rewarded_ads.h"

namespace orsk {

class Label;
class ShopItemUI;
class ShopSingleProductSO;
class TimedShopConfig;

/// A small shop of three cards. In each window of time it gives one gift and the rewards of two adverts.
///
/// A window ends at the stored time, which a start-up looks at, or at an award hour while the game runs.
class TimedShopController : public Component {
public:
    Ref<const TimedShopConfig> config;
    Ref<ShopItemUI> freeRewardItem, adRewardItem, diamondPurchaseItem;

    Routine Innit();
    /// Opens a new window if one is due, and dresses the cards.
    void CheckAndSetupShop();
    /// For an advert that was watched to its end. Saving is up to the caller.
    virtual void GrantAdReward();

protected:
    /// What tells the shops apart.
    struct Rules {
        DateTime PlayerSaveData::* nextRefresh;
        bool PlayerSaveData::* freeRewardClaimed;
        int PlayerSaveData::* rewardedAdUsed;
        RewardedAdTarget adTarget;
        const char* badge;
        const char* adEvent;
    };

    explicit TimedShopController(Rules own) : rules(own) {}

    virtual void OnFreeRewardClaimed();
    virtual void HandleShopRefresh();

private:
    void RefreshShop(DateTime until) const;
    void SetUpCards();
    void OnAdClicked() const;

    Rules rules;
};

/// The energy shop. A restock while the game runs also moves the reminder that energy is full.
class EnergyShopController final : public TimedShopController {
public:
    EnergyShopController();

    int maxEnergy = 30;

    /// Tops the wallet up with the product, but not beyond `maxEnergy`, and saves. The cards pay in full instead.
    void AddEnergy(const ShopSingleProductSO& product) const;

private:
    void HandleShopRefresh() override;
};

/// Its adverts also count for the quests.
class GoldShopController final : public TimedShopController {
public:
    GoldShopController();

    Ref<Object> goldPanel;
    Ref<Label> refreshTimerText;

    void GrantAdReward() override;
    void ToggleGoldPanel() const { goldPanel->SetActive(!goldPanel->IsActiveSelf()); }

private:
    void Update() override { UpdateCountdownUI(); }
    void OnFreeRewardClaimed() override;
    void UpdateCountdownUI() const;
};

/// "03:05:09" until that instant, without whole days; "00:00:00" from then on.
std::string RestockCountdown(DateTime utc);

} // namespace orsk
