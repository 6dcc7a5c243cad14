#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace orsk {

class AssetTypes;
class WaveModifierSO;

/// Which challenge comes with which wave of a level.
class LevelChallangeScheduleSO final : public Asset {
public:
    struct ScheduleChallange {
        /// From 1.
        int waveNumber = 0;
        Ref<WaveModifierSO> challangeModifier;

        void Fields(Archive& a);
    };

    std::vector<ScheduleChallange> scheduleChallanges;

    /// The first one listed for the wave; null when there is none.
    WaveModifierSO* ChallangeFor(int waveNumber) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Plays a schedule's cards as their waves start, and has the interface tell of them.
class ChallengeScheduler final : public Component {
public:
    Ref<const LevelChallangeScheduleSO> currentSchedule;

    void ApplyScheduledChallange();

private:
    void Created() override;
};

/// Makes the map's areas, the choice among them and, for a level that has a schedule, its scheduler.
void BuildHazards(const LevelChallangeScheduleSO* schedule);

void RegisterHazardAssets(AssetTypes& types);

} // namespace orsk
