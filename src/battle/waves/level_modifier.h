#pragma once

#include "engine/base/event.h"
#include "engine/scene/singleton.h"

#include <string>
#include <vector>

namespace orsk {

class LevelMap;
class WavePath;
enum class SpotKind;

/// The layout of a level: its paths, and the anchors under which its nodes, areas and totems stand.
class LevelModifier final : public Singleton<LevelModifier> {
public:
    Ref<const LevelMap> map;
    std::vector<Ref<WavePath>> paths;

    Ref<Object> TrapAreaParent;
    Ref<Object> SpeedTowersParent;
    Ref<Object> HealTowersParent;
    /// Holds the build nodes and nothing else.
    Ref<Object> PlayerNodesParent;
    Ref<Object> EnemyHealAreasParent;
    Ref<Object> EnemySpeedAreasParent;
    Ref<Object> EnemyDamageAreasParent;
    Ref<Object> PathSegmentsParent;
    Ref<Object> HeroDamageTowersParent;
    Ref<Object> EnemySlowAreasParent;
    Ref<Object> HeroDamageAreasParent;

    /// Once, when a tower is built on the last node without one, locked ones included. A node whose tower was pulled
    /// down is without one again.
    Event<> OnAllNodesOccupied;

    /// Null, with an error, on a map without a road.
    WavePath* GetRandomPath() const;
    /// The middle of a node of a road; none, with an error, on a map without a road.
    std::optional<Vec3> GetRandomWaypoint() const;
    /// Where a map's spots of that kind belong; the layout's own object for a kind that no card switches on.
    Object& AnchorFor(SpotKind kind) const;

private:
    void Started() override;
    void CountTowerBuilt();

    int nodeCount = 0;
    int towerCount = 0;
    bool allNodesOccupied = false;
};

/// Makes the registry with the map's paths, the anchors, and the enemies' totems. The other anchors are left empty,
/// for the builders of nodes and areas.
LevelModifier& BuildLevelLayout(const LevelMap& map);

/// Finds the level's paths by their ids, which are compared exactly.
namespace PathResolver {

/// Null when there is none.
WavePath* ResolvePath(std::string_view pathID);
std::vector<Ref<WavePath>> GetAvailablePaths();
std::vector<std::string> GetAllPathIDs();
/// True when none is missing.
bool ValidatePathIDs(const std::vector<std::string>& pathIDs, std::vector<std::string>& missingIDs);

} // namespace PathResolver

} // namespace orsk
