/*
 * Builds a level's layout from its map, then answers questions about its roads and anchors.
 * BuildLevelLayout creates the anchors first, then one path for each road, and last the totems,
 * which need their anchors to exist. Once started, the layout listens for built towers and reports
 * when the nodes are full. PathResolver looks paths up through the layout's single instance and
 * finds none while there is no layout.
 */
#include "battle/waves/level_modifier.h"

#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "battle/waves/wave_path.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/text/log.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

void LogNoRoad() { Log::Error("[LevelModifier] The map has no road, so nothing can come or go along one."); }

} // namespace

void LevelModifier::Started() {
    nodeCount = PlayerNodesParent->ChildCount();
    if (auto* builder = InstantiateTower::Instance()) {
        builder->OnTowerBuild.Add(*this, &LevelModifier::CountTowerBuilt);
    }
}

void LevelModifier::CountTowerBuilt() {
    ++towerCount;
    // Asked of the nodes, not counted, as a tower may have been pulled down and another built elsewhere.
    const Snapshot<Node> nodes = PlayerNodesParent->GetAllInChildren<Node>(Hidden::Include);
    // The flag is tested first and set before the event goes out, so neither a listener that
    // builds a tower nor a later rebuild on a cleared node can raise it again.
    if (!allNodesOccupied && std::ranges::all_of(nodes, &Node::IsOccupied)) {
        allNodesOccupied = true;
        OnAllNodesOccupied();
    }
}

WavePath* LevelModifier::GetRandomPath() const {
    if (paths.empty()) {
        LogNoRoad();
        return nullptr;
    }
    return Random().Pick(paths);
}

// The road is drawn first and the point second, so the number of waypoints on a road has no effect
// on its chance of being picked.
std::optional<Vec3> LevelModifier::GetRandomWaypoint() const {
    const WavePath* path = GetRandomPath();
    return path ? std::optional(path->GetRandomWaypoint()) : std::nullopt;
}

// Each anchor is dereferenced, so this may be called only after BuildLevelLayout has filled them
// in. DamageArea goes to the hero's areas; the enemies' damage areas have a kind of their own.
Object& LevelModifier::AnchorFor(SpotKind kind) const {
    switch (kind) {
    case SpotKind::EnemySlowArea: return *EnemySlowAreasParent;
    case SpotKind::EnemyDamageArea: return *EnemyDamageAreasParent;
    case SpotKind::EnemyHealArea: return *EnemyHealAreasParent;
    case SpotKind::EnemySpeedArea: return *EnemySpeedAreasParent;
    case SpotKind::TrapArea: return *TrapAreaParent;
    case SpotKind::DamageArea: return *HeroDamageAreasParent;
    case SpotKind::SpeedTotem: return *SpeedTowersParent;
    case SpotKind::HealTotem: return *HealTowersParent;
    case SpotKind::HeroDamageTower: return *HeroDamageTowersParent;
    default: return object;
    }
}

LevelModifier& BuildLevelLayout(const LevelMap& map) {
    const Wiring wiring;
    Object& root = NewObject("Layout");
    auto& layout = root.Add<LevelModifier>();
    layout.map = map;
    layout.TrapAreaParent = root.AddChild("TrapAreas");
    layout.SpeedTowersParent = root.AddChild("SpeedTowers");
    layout.HealTowersParent = root.AddChild("HealTowers");
    layout.PlayerNodesParent = root.AddChild("PlayerNodes");
    layout.EnemyHealAreasParent = root.AddChild("EnemyHealAreas");
    layout.EnemySpeedAreasParent = root.AddChild("EnemySpeedAreas");
    layout.EnemyDamageAreasParent = root.AddChild("EnemyDamageAreas");
    layout.PathSegmentsParent = root.AddChild("PathSegments");
    layout.HeroDamageTowersParent = root.AddChild("HeroDamageTowers");
    layout.EnemySlowAreasParent = root.AddChild("EnemySlowAreas");
    layout.HeroDamageAreasParent = root.AddChild("HeroDamageAreas");

    // The content check refuses such a map. A damaged folder opens a level that nothing walks, and says so.
    if (map.roads.empty()) {
        LogNoRoad();
    }
    for (const MapRoad& road : map.roads) {
        // Paths keep the order of the map's roads. A road names its castle by index, which must
        // lie within map.castles, and several roads may share one.
        layout.paths.emplace_back(AddWavePath(root, road, map.castles[road.castle].attackPoint));
    }
    for (const MapSpot& spot : map.spots) {
        if (spot.kind == SpotKind::HealTotem || spot.kind == SpotKind::SpeedTotem) {
            // The totem's template is looked up by the name of its enumerator, so renaming
            // HealTotem or SpeedTotem means renaming the asset too.
            const auto& totem = Assets::Get<Template>(EnumName(spot.kind));
            // A spot that starts inactive gets its totem as well, only switched off, so it is
            // already in place under its anchor.
            Instantiate(totem, spot.position, {}, &layout.AnchorFor(spot.kind)).SetActive(spot.active);
        }
    }
    return layout;
}

std::vector<Ref<WavePath>> PathResolver::GetAvailablePaths() {
    return LevelModifier::Instance() ? LevelModifier::Instance()->paths : std::vector<Ref<WavePath>>();
}

// If two paths carry the same id, the one whose road comes first in the map is returned.
WavePath* PathResolver::ResolvePath(std::string_view pathID) {
    for (WavePath* path : GetAvailablePaths()) {
        if (path->PathID() == pathID) {
            return path;
        }
    }
    return nullptr;
}

std::vector<std::string> PathResolver::GetAllPathIDs() {
    std::vector<std::string> ids;
    for (const WavePath* path : GetAvailablePaths()) {
        ids.push_back(path->PathID());
    }
    return ids;
}

bool PathResolver::ValidatePathIDs(const std::vector<std::string>& pathIDs, std::vector<std::string>& missingIDs) {
    // Starts from the full list and strikes out what resolves, so earlier contents are dropped
    // while order and repeats stay. Asking for a, b, a where only b exists leaves a, a. An empty
    // request is valid, and without a layout every id asked for is missing.
    missingIDs = pathIDs;
    std::erase_if(missingIDs, [](const std::string& id) { return ResolvePath(id) != nullptr; });
    return missingIDs.empty();
}

} // namespace orsk
