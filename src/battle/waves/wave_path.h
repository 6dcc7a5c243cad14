#pragma once

#include "engine/scene/component.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace orsk {

struct MapRoad;

/// One way to a castle: a chain of nodes with nine cells each, and the lanes that enemies take through those cells.
class WavePath final : public Component {
public:
    using Node = std::array<Vec3, 9>;

    /// Its object stands at the spawn point.
    WavePath(std::string id, std::vector<Node> nodes, int randomPathCount = 10);

    const std::string& PathID() const { return pathID; }
    Object& SpawnTransform() const { return object; }
    /// One of the lanes, which last as long as the path.
    std::span<const Vec3> GetRandomPath() const;
    /// The middle of one of the nodes.
    Vec3 GetRandomWaypoint() const;

private:
    std::string pathID;
    std::vector<Node> pathNodes;
    std::vector<std::vector<Vec3>> randomPaths;
};

/// Lays a path along the road. Its last node is at `attackPoint`.
WavePath& AddWavePath(Object& parent, const MapRoad& road, Vec3 attackPoint);

/// A path with the first wave in which it is open.
struct UnlockablePath {
    Ref<WavePath> path;
    int unlockWave = 1;
};

} // namespace orsk
