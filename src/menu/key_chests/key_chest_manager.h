#pragma once

#include "engine/scene/singleton.h"
#include "engine/time/date_time.h"
#include "menu/key_chests/unlock_strategies.h"

#include <memory>
#include <optional>

namespace orsk {

/// Opens the shop's chests, and keeps the quota of adverts: so many for each chest, in a window that all chests share.
class KeyChestManager final : public Singleton<KeyChestManager> {
public:
    static constexpr int MaxAdsPerChest = 5;
    static constexpr int AdWindowHours = 24;

    KeyChestManager();

    Ref<IAdService> AdService;
    /// After the rewards have been paid and saved.
    Event<> OnChestOpened;

    void OpenChestWithKey(const KeyChestConfigSO& config) { OpenChest(config, KeyUnlockStrategy()); }
    void OpenChestWithDiamond(const KeyChestConfigSO& config) { OpenChest(config, DiamondUnlockStrategy()); }
    void OpenChestWithAd(const KeyChestConfigSO& config);
    void OpenChest(const KeyChestConfigSO& config, const IChestUnlockStrategy& strategy);
    /// Rolls, pays, saves and shows. The price has been paid by now.
    void ProcessChestOpening(const KeyChestConfigSO& config);
    /// The ways that would open it now.
    std::vector<std::unique_ptr<IChestUnlockStrategy>> GetAvailableStrategies(const KeyChestConfigSO& config) const;

    // ---- The quota. Each of these first starts a new window if the last one is over.
    static int GetChestAdUsedCount(const std::string& chestID);
    static int GetRemainingChestAdCount(const std::string& chestID);
    static bool IsChestAdLimitReached(const std::string& chestID) { return GetRemainingChestAdCount(chestID) == 0; }
    static void IncrementChestAdUsed(const std::string& chestID);
    /// Nothing before the record is loaded.
    static std::optional<DateTime> GetChestAdRefreshTime();

private:
    /// False before the record is loaded.
    static bool CheckAndRefreshChestAdLimit();
    static void RefreshChestAdLimit();
};

} // namespace orsk
