#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Effect;
class Node;
class Tower;
class TowerDatabaseSO;
class TowerInstanceData;
class TowerTemplate;

/// The asset "TowerRoster": what each tower card's type name builds.
class TowerRoster final : public Asset {
public:
    OrderedMap<std::string, Ref<const TowerTemplate>> templates;
    // The effects that all kinds share.
    Ref<const Effect> towerSpawnVFX;
    Ref<const Effect> upgradeEffect;
    Ref<const Effect> stunEffect;
    Ref<const Effect> destroyEffect;

    static const TowerRoster& Get() { return Assets::Get<TowerRoster>("TowerRoster"); }
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The tower definitions in use for the whole run.
struct TowerDataBaseLoader {
    static const TowerDatabaseSO& Instance();
};

/// Builds the tower of a chosen card on the node that the player taps next.
class InstantiateTower final : public Singleton<InstantiateTower> {
public:
    /// A tower waits for its node.
    Event<> OnCreateTowerCardSelected;
    Event<Node&> OnTowerBuild;
    /// The wait has ended without a tower, as the card's tower cannot be built. The game runs again.
    Event<> OnPlacementCancelled;

    void EnableTowerPlacementFromReward(const std::string& towerType);
    void TryPlaceRewardTowerOnNode(Node& node);
    /// Also true from the start of a level until its first tower, which keeps the hero still.
    bool HasPendingRewardTower() const { return !pendingRewardTowerType.empty(); }
    /// Only while the nodes wait for a tap.
    bool IsPlacing() const { return placing; }
    /// Whether a tower card would find a place: an unlocked node without a tower.
    bool HasFreeNode() const;

    /// Null for an unknown name.
    static const TowerTemplate* GetTowerPrefabByType(std::string_view towerType);

    /// The level's nodes, locked ones too.
    std::vector<Ref<Node>> nodes;

private:
    void Started() override;
    void Destroyed() override;

    /// Logs what is missing.
    bool CanBuildPending() const;
    void CancelPlacement();
    void SpawnTowerUnderground(const TowerTemplate& towerPrefab, Node& node);
    void SetPlacing(bool on);
    void HandleFirstTowerPlaced();

    std::string pendingRewardTowerType = "Archer";
    /// Their stat containers hold this level's cards.
    std::vector<Ref<TowerInstanceData>> copiesInUse;
    bool placing = false;
    bool firstWaveAutoCalled = false;
};

} // namespace orsk
