#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace orsk {

struct PlayerSaveData;

/// Reports the player's way through the game. Levels and funnel steps are reported once for each device.
class AnalyticsManager {
public:
    static void Start();
    /// A colon-separated name, such as "CORE:GAME_START".
    static void Design(std::string name, std::optional<double> value = {});

    static void OnLevelStarted(std::string_view levelName, int levelIndex);
    static void OnLevelComplete(std::string_view levelName, int levelIndex);
    static void OnLevelFailed(std::string_view levelName, int levelIndex);
    static void FunnelFinished(int stepNumber, std::string_view stepName);
};

namespace AnalyticsHelpers {
void LogLoadoutSnapshot(const PlayerSaveData& save);
}

/// A step of the funnel that a button can be bound to.
class FunnelEvent final : public Component {
public:
    int stepNumber = 0;
    std::string stepName;

    void TrackFinishFunnel() const { AnalyticsManager::FunnelFinished(stepNumber, stepName); }
};

} // namespace orsk
