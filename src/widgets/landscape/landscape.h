#pragma once

namespace orsk {

class LevelMap;
class Object;

/// Adds the ground, water, bridges, spawn gates, scenery and light of a map, and returns their root. They are only
/// seen: castles, nodes and colliders are for the caller to add.
Object& BuildLandscape(Object& parent, const LevelMap& map);

} // namespace orsk
