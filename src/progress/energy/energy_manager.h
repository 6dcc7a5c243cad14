#pragma once

#include "engine/data/asset.h"
#include "engine/scene/singleton.h"

namespace orsk {

class AssetTypes;
class ResourceTypeSO;

/// The asset "EnergyRefill".
class EnergySettings final : public Asset {
public:
    /// The refill stops here; rewards may take the amount higher.
    int maxEnergy = 30;
    int regenAmount = 1;
    int regenIntervalMinutes = 5;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Refills the energy that campaign levels cost, also for the time that the game was closed. The amount is in the
/// wallet and the refill's clock in the player's record, so the two are always saved together.
class MetaEnergyManager final : public Survivor<MetaEnergyManager> {
public:
    MetaEnergyManager();

    Ref<const ResourceTypeSO> energyType;
    Ref<const EnergySettings> settings;

    /// Catches up on the time away.
    Routine Innit();
    /// False, with nothing changed, when there is too little. The running interval goes on.
    bool SpendEnergy(int amount);
    void RegenerateEnergy();
    void ScheduleEnergyFullNotificationIfNeeded() const;

private:
    void Update() override;
    int Held() const;
};

/// The reminder that the energy is full again.
class EnergyNotificationManager {
public:
    /// Takes the place of the pending one.
    static void ScheduleEnergyFullNotification(double secondsUntilFull);
    static void CancelEnergyNotification();
};

void RegisterEnergyAssets(AssetTypes& types);

} // namespace orsk
