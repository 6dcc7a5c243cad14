#pragma once

namespace orsk {

class AssetTypes;
class LevelMap;
class Object;

/// Makes a level's build nodes, fixed turrets and placement grid, the tower panel and the managers of building and
/// upgrading. Returns the parent of the nodes, whose children are "Node 1", "Node 2" and so on, and nothing else.
Object& BuildTowers(const LevelMap& map);

void RegisterTowerAssets(AssetTypes& types);

} // namespace orsk
