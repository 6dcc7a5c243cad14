#pragma once

namespace orsk {

class AssetTypes;
class LevelMap;

/// Makes a level's build nodes, fixed turrets and placement grid, the tower panel and the managers of building and
/// upgrading. It comes after the level's layout, which holds the nodes: "Node 1", "Node 2" and so on.
void BuildTowers(const LevelMap& map);

void RegisterTowerAssets(AssetTypes& types);

} // namespace orsk
