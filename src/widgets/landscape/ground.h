#pragma once

#include "engine/render/mesh.h"

namespace orsk {

class LevelMap;

inline constexpr float WaterLevel = -1.1f;

/// The three meshes of a landscape.
struct GroundMeshes {
    /// Fields, roads and shores.
    Mesh lowland;
    /// Cliffs and their tops: the only ground that casts a shadow.
    Mesh highland;
    Mesh water;
};

/// Covers the map's ground area with facets about `cell` across, cut exactly along the edges of roads, shores,
/// cliffs and patches. Nothing overlaps, so nothing flickers and no pixel is drawn twice.
GroundMeshes ShapeGround(const LevelMap& map, float cell);

/// The height of dry ground; 0 except on the hills.
float GroundHeight(const LevelMap& map, Vec3 position);

/// How far it is to the nearest cliff face, above or below, from a place that is `toHill` from the hills.
float DistanceToCliff(float toHill);

} // namespace orsk
