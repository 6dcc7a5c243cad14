/*
 * Turns game events into analytics reports. Progress through levels and the funnel goes through
 * one guard that stores a preference for each report, so it is sent a single time for as long as
 * that preference remains. Design events have no such guard and go out on every call.
 */
#include "progress/analytics/analytics_manager.h"

#include "core/save/player_save_data.h"
#include "engine/text/strings.h"
#include "services/device/analytics.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk {
namespace {

void ReportOnce(const std::string& guard, ProgressionStatus status, std::string name) {
    // The presence of the key is what counts, not its value. It is written after the event has
    // been handed over.
    if (!Services().Prefs().Has(guard)) {
        Services().Events().Progression(status, std::move(name));
        Services().Prefs().SetInt(guard, 1);
    }
}

void ReportLevel(const char* guardPrefix, ProgressionStatus status, std::string_view levelName, int levelIndex) {
    // Level 3 called Forest becomes 03_Forest, and its start is guarded by level_start_03_Forest.
    // Renaming or renumbering a level therefore makes it report again.
    const std::string name = Format("{0:D2}_{1}", levelIndex, levelName);
    ReportOnce(guardPrefix + name, status, name);
}

std::string OrNone(const std::string& id) { return id.empty() ? "NONE" : id; }

} // namespace

void AnalyticsManager::Start() { Services().Events().Start(); }

void AnalyticsManager::Design(std::string name, std::optional<double> value) {
    Services().Events().Design(std::move(name), value);
}

void AnalyticsManager::OnLevelStarted(std::string_view levelName, int levelIndex) {
    ReportLevel("level_start_", ProgressionStatus::Start, levelName, levelIndex);
}

void AnalyticsManager::OnLevelComplete(std::string_view levelName, int levelIndex) {
    ReportLevel("level_complete_", ProgressionStatus::Complete, levelName, levelIndex);
}

void AnalyticsManager::OnLevelFailed(std::string_view levelName, int levelIndex) {
    // Later failures at the same level are not reported, so this does not count attempts.
    ReportLevel("level_fail_", ProgressionStatus::Fail, levelName, levelIndex);
}

void AnalyticsManager::FunnelFinished(int stepNumber, std::string_view stepName) {
    // The guard holds only the number, so a step that is renamed but keeps its number is not sent
    // again.
    ReportOnce(Format("finishStepNum_{0}", stepNumber), ProgressionStatus::Complete,
               Format("{0} {1}", stepNumber, stepName));
}

void AnalyticsHelpers::LogLoadoutSnapshot(const PlayerSaveData& save) {
    const std::string hero = OrNone(save.equippedHeroID);
    const std::string spell = OrNone(save.equippedSpellID);
    AnalyticsManager::Design(
        Format("LOADOUT:SET:H:{0}:S:{1}:T:{2}", hero, spell, OrNone(Join(save.equippedTowerIDs, "-"))));
    AnalyticsManager::Design("LOADOUT:HERO:" + hero);
    AnalyticsManager::Design("LOADOUT:SPELL:" + spell);
    // Without towers this sends nothing, whereas an empty hero or spell is still reported as NONE.
    for (const std::string& tower : save.equippedTowerIDs) {
        AnalyticsManager::Design("LOADOUT:TOWER:" + tower);
    }
}

} // namespace orsk
