#pragma once

#include "engine/base/event.h"
#include "engine/scene/singleton.h"

namespace orsk {

/// The ladder that a level's experience climbs, apart from the player's own level. Each rung deals a hand of cards.
class GameplayLevelUpController final : public Singleton<GameplayLevelUpController> {
public:
    /// With the progress, the requirement and the level.
    Event<int, int, int> OnLevelProgressChanged;

    /// The experience that it takes to leave the level. It is rounded where it is shown and subtracted.
    static float GetXpRequirement(int level);

    int CurrentLevel() const { return currentLevel; }
    void AddProgress(int value);
    void LevelUp();
    void ResetProgress();

private:
    void Created() override;
    void Started() override { ReportProgress(); }
    void ReportProgress() const;

    int currentLevel = 1;
    int currentProgress = 0;
};

} // namespace orsk
