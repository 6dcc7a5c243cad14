#pragma once

#include "engine/base/event.h"
#include "engine/data/asset.h"
#include "engine/scene/singleton.h"

namespace orsk {

class ResourceTypeSO;

/// What a boss rush costs, and how fast that comes back.
class BossRushKeyConfigSO final : public Asset {
public:
    /// No rule reads it: keys are a counter of their own.
    Ref<const ResourceTypeSO> keyType;
    int secondsPerKey = 1800;
    int maxKeys = 2;
    bool autoRegenerate = true;
    std::string bossRushSceneName = "BossRushScene";
    bool consumeKeyOnStart = true;

    void Fields(Archive& a) override;
};

/// The main menu's key service. Keys are a counter in the player's record and come back by the wall clock.
class BossRushKeyMetaController final : public Singleton<BossRushKeyMetaController> {
public:
    explicit BossRushKeyMetaController(const BossRushKeyConfigSO& settings) : config(settings) {}

    /// With the keys held and the most that can be.
    Event<int, int> OnKeyAmountChanged;
    Event<int> OnSecondsUntilNextKeyChanged;

    /// Credits the keys earned while the menu was away, and keeps them coming.
    void Innit();
    /// A price, though the record keeps the keys and not the wallet: open a `PurchaseScope` first.
    bool TryConsumeOneKey();

    const BossRushKeyConfigSO& GetConfig() const { return *config; }
    int GetMaxKeys() const { return Max(config->maxKeys, 1); }
    static int GetCurrentKeyCount();
    /// 0 at the cap.
    int GetSecondsUntilNextKey() const;

private:
    int Period() const { return Max(config->secondsPerKey, 1); }
    void CreditTimeAway() const;
    Routine Regenerate();
    void CreditDueKeys();
    void AnnounceCountdown();

    Ref<const BossRushKeyConfigSO> config;
    RoutineHandle regenLoop;
    int lastBroadcastRemaining = 0;
};

} // namespace orsk
