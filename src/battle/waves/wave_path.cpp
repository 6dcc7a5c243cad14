#include "battle/waves/wave_path.h"

#include "engine/math/random.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

/// Road points from one node to the next: near enough for bends, far enough that a change of lane is gentle.
constexpr int NodeStride = 3;
/// How far the outer cells lie from the middle of the road, as a share of its width.
constexpr float LaneSpread = 0.26f;
/// The same at the gate, in world units, from where every enemy must be able to reach it.
constexpr float GateSpread = 1.2f;

WavePath::Node CellsAround(const RoadPoint& point, float spread) {
    WavePath::Node cells;
    for (int i = 0; i < Count(cells); ++i) {
        const int across = i % 3 - 1;
        const int along = i / 3 - 1;
        cells[i] = point.position + (point.Right() * float(across) + point.direction * (float(along) / 2)) * spread;
    }
    return cells;
}

} // namespace

WavePath::WavePath(std::string id, std::vector<Node> nodes, int randomPathCount)
    : pathID(std::move(id)), pathNodes(std::move(nodes)), randomPaths(randomPathCount) {
    for (std::vector<Vec3>& lane : randomPaths) {
        for (const Node& node : pathNodes) {
            lane.push_back(Random().Pick(node));
        }
    }
}

std::span<const Vec3> WavePath::GetRandomPath() const { return Random().Pick(randomPaths); }

Vec3 WavePath::GetRandomWaypoint() const { return Random().Pick(pathNodes)[std::tuple_size_v<Node> / 2]; }

WavePath& AddWavePath(Object& parent, const MapRoad& road, Vec3 attackPoint) {
    std::vector<WavePath::Node> nodes;
    const int last = Count(road.points) - 1;
    for (int i = (last - 1) % NodeStride + 1; i < last; i += NodeStride) {
        nodes.push_back(CellsAround(road.points[i], road.points[i].width * LaneSpread));
    }
    nodes.push_back(CellsAround({attackPoint, road.points.back().direction}, GateSpread));

    Object& start = parent.AddChild("Path_" + road.pathID, road.Spawn());
    start.SetRotation(Quat::LookAlong(road.points.front().direction));
    return start.Add<WavePath>(road.pathID, std::move(nodes));
}

} // namespace orsk
