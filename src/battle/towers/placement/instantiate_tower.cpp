/*
 * Turns the type name on a tower card into a tower standing on a node.
 * EnableTowerPlacementFromReward keeps the name and opens the nodes for a tap, which comes back
 * through TryPlaceRewardTowerOnNode. From there the wait ends either in SpawnTowerUnderground or
 * in CancelPlacement, and both ways close the nodes, empty the pending name and restore the time
 * scale. The roster supplies the template, while the stats come from the player's equipped copy in
 * the save.
 */
#include "battle/towers/placement/instantiate_tower.h"

#include "battle/abilities/spell_button.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_template.h"
#include "battle/waves/wave_manager.h"
#include "core/definitions/definition_database.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/data/archive.h"
#include "engine/dev_commands.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/scenes.h"
#include "progress/tutorial/tutorial_manager.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr float BurialDepth = 2.5f;

/// The first in the loadout.
TowerInstanceData* FindEquippedCopy(std::string_view towerID) {
    PlayerSaveData& save = PlayerSave();
    for (const std::string& instanceID : save.equippedTowerInstanceIDs) {
        // An equipped ID without an instance in the save is passed over. If two copies of one
        // tower are equipped, every tower of that kind uses the earlier one.
        if (TowerInstanceData* copy = save.towerInstances.Find(instanceID); copy && copy->DefinitionID == towerID) {
            return copy;
        }
    }
    return nullptr;
}

} // namespace

void TowerRoster::Fields(Archive& a) {
    a.Require("templates", templates).Require("towerSpawnVFX", towerSpawnVFX);
    a.Require("upgradeEffect", upgradeEffect)("stunEffect", stunEffect)("destroyEffect", destroyEffect);
}

void TowerRoster::Check(Problems& problems) const {
    // Cards look templates up by type name, while the loadout is searched by the definition's ID,
    // so the two must agree for each tower.
    for (const TowerDefinitionSO* definition : TowerDataBaseLoader::Instance().All()) {
        const TowerTemplate* prefab = templates.ValueOr(definition->towerID);
        problems.Require(prefab && prefab->definition == definition, "the type name '{0}' must build that tower",
                         definition->towerID);
    }
}

const TowerDatabaseSO& TowerDataBaseLoader::Instance() { return Assets::Get<TowerDatabaseSO>("TowerDatabase"); }

const TowerTemplate* InstantiateTower::GetTowerPrefabByType(std::string_view towerType) {
    return TowerRoster::Get().templates.ValueOr(towerType);
}

void InstantiateTower::Started() {
    OnTowerBuild.Add(*this, &InstantiateTower::HandleFirstTowerPlaced);
    for (const auto& [type, prefab] : TowerRoster::Get().templates) {
        // Each command takes the same path as a card, so it too fails for a tower that is not
        // equipped.
        DevCommands::Add(*this, "Build/" + type, [this, type] { EnableTowerPlacementFromReward(type); });
    }
}

bool InstantiateTower::HasFreeNode() const {
    return std::ranges::any_of(nodes, [](const Node* node) { return node->IsFree(); });
}

void InstantiateTower::EnableTowerPlacementFromReward(const std::string& towerType) {
    pendingRewardTowerType = towerType;
    SetPlacing(true);
    OnCreateTowerCardSelected();
    if (SpellButtonControler* spell = SpellButtonControler::Instance()) {
        spell->ManuelCancelSpellCast();
    }
    // By then the hand has put itself away, so the cancellation is the last word.
    AfterReal(0, [this] {
        // A tap may already have ended the wait, hence the test of placing. With no free node the
        // second check is skipped, and so are its log messages.
        if (placing && !(HasFreeNode() && CanBuildPending())) {
            CancelPlacement();
        }
    });
}

void InstantiateTower::TryPlaceRewardTowerOnNode(Node& node) {
    // A tap on a taken node is ignored and the wait goes on; only a tower that cannot be built
    // ends it.
    if (!placing || !node.IsFree()) {
        return;
    }
    if (!CanBuildPending()) {
        CancelPlacement();
        return;
    }
    // CanBuildPending has just found this template, so the dereference holds. The name is emptied
    // before the tower is spawned, so listeners of OnTowerBuild no longer see a pending tower.
    const TowerTemplate& prefab = *GetTowerPrefabByType(std::exchange(pendingRewardTowerType, {}));
    SetPlacing(false);
    SpawnTowerUnderground(prefab, node);
    TimeScaleManager::Instance()->RestoreTimeScale();
}

// Goes through what SpawnTowerUnderground later dereferences without a test: the template and the
// equipped copy. Call it before every spawn.
bool InstantiateTower::CanBuildPending() const {
    const TowerTemplate* prefab = GetTowerPrefabByType(pendingRewardTowerType);
    if (!prefab) {
        Log::Error("[InstantiateTower] Tower prefab not found");
        return false;
    }
    const std::string& id = prefab->definition->towerID;
    if (!TowerDataBaseLoader::Instance().Get(id)) {
        Log::Error("[InstantiateTower] Tower definition '{0}' not found!", id);
        return false;
    }
    if (!FindEquippedCopy(id)) {
        Log::Error(
            "[InstantiateTower] No equipped tower instance found for '{0}'! Make sure tower is equipped in menu.", id);
        return false;
    }
    return true;
}

void InstantiateTower::CancelPlacement() {
    pendingRewardTowerType.clear();
    SetPlacing(false);
    OnPlacementCancelled();
    TimeScaleManager::Instance()->RestoreTimeScale();
}

void InstantiateTower::SetPlacing(bool on) {
    // Set before the nodes are told, because a node that is enabled during the wait reads this
    // flag through CanBeInteracted.
    placing = on;
    for (const Node* node : nodes) {
        node->nodeInteractionComponent->SetPlacing(on);
    }
}

void InstantiateTower::SpawnTowerUnderground(const TowerTemplate& towerPrefab, Node& node) {
    const Vec3 place = node.Position();
    // For a node at height 1 the tower starts at -1.5 and bounces up to 1 within half a second.
    Tower& tower = *Instantiate(towerPrefab, place + Vec3::Down * BurialDepth).Get<Tower>();
    Tween::Move(tower.object, Axis::Y, place.y, 0.5f).Eased(Ease::OutBounce);
    Instantiate(*TowerRoster::Get().towerSpawnVFX, place);
    Audio::PlayAt("Build", place);

    TowerInstanceData& copy = *FindEquippedCopy(tower.towerID);
    // Noted for Destroyed. Several towers of one kind share a copy, which is then listed once for
    // each of them.
    copiesInUse.emplace_back(copy);
    tower.Initialize(*towerPrefab.definition, copy);
    node.SetTower(tower);

    EventBus::Publish("TowerPlaced");
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->popupUI) {
        tutorial->DismissPopup();
        TutorialManager::LogTutorialStep(TutorialFunnel::TowerPlaced);
    }
    // Last, so that listeners meet an initialized tower that is already linked to its node.
    OnTowerBuild(node);
}

void InstantiateTower::HandleFirstTowerPlaced() {
    // Placing the first tower starts the first wave, unless a wave is under way or was already
    // called. An early return leaves the flag unset, so the next tower tries again.
    WaveManager* waves = WaveManager::Instance();
    // The tutorial level calls its first wave by itself.
    if (firstWaveAutoCalled || Scenes::ActiveName() == "Level_Tutorial" || !waves || waves->CurrentWaveIndex() > 0 ||
        waves->WaveAlreadyCalled) {
        return;
    }
    // Set before the call, so that a tower built in response cannot call a second wave.
    firstWaveAutoCalled = true;
    waves->CallWave();
}

void InstantiateTower::Destroyed() {
    // The copies belong to the player's save and outlast the level, so what its cards added to
    // them has to be cleared here.
    for (const TowerInstanceData* copy : copiesInUse) {
        if (copy) {
            copy->ResetStatContainer();
        }
    }
}

} // namespace orsk
