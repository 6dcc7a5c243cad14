#include "battle/level/level_scene.h"

#include "battle/abilities/abilities.h"
#include "battle/camera/level_camera.h"
#include "battle/cards/card_scene.h"
#include "battle/castle/castle.h"
#include "battle/enemies/bosses/boss_health_bar.h"
#include "battle/hazards/challenge_scheduler.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/hud/hud.h"
#include "battle/level/end_game_panel.h"
#include "battle/level/input_manager.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_manager.h"
#include "battle/level/level_start.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower_scene.h"
#include "battle/tutorial/level_tutorial.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "core/pools/object_pool_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "progress/modes/game_end_router.h"
#include "progress/modes/gameplay_database.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

void EnsureSurvivors(const LevelDefinition& level) {
    MetaSaveManager::EnsureLoaded();
    GameModeManager::Ensure().current = level.mode;
    GameplayDatabase::Ensure();
    GameEndRouter::Ensure();
}

void BuildGround(const LevelMap& map) {
    BuildLandscape(SceneRoot(), map);
    AddWalkableArea(SceneRoot(), map);

    const Rect area = map.GroundArea();
    Object& ground = NewObject("Ground", Vec3::FromXZ(area.Center()));
    ground.layer = Layer::Ground;
    ground.Add<BoxCollider>(Vec3::FromXZ(area.Size(), 2), Vec3::Down);
    ground.Add<Ground>();
}

/// The bottom controls make way while a card's tower waits for its node, and a new tower is seen from afar.
void FollowPlacement(InstantiateTower& builder) {
    GameplayUI& hud = *GameplayUI::Instance();
    builder.OnCreateTowerCardSelected.Add(hud, &GameplayUI::ClearForPlacement);
    builder.OnTowerBuild.Add(hud, &GameplayUI::ActivateBottomUI);
    builder.OnPlacementCancelled.Add(hud, &GameplayUI::ActivateBottomUI);
    builder.OnTowerBuild.Add(*BetterCameraController::Instance(), &BetterCameraController::HandleTowerBuild);
}

} // namespace

// Components start in the order in which they are added, and no hook runs before this returns. Every `Instance()`
// that is added above a line can be used on it.
void BuildLevelScene(const LevelDefinition& level) {
    // The stage. The interface starts before the cards, whose start deals the first hand.
    EnsureSurvivors(level);
    NewObject("Pools").Add<ObjectPoolManager>();
    NewObject("TimeScale").Add<TimeScaleManager>();
    BuildGround(*level.map);
    BuildLevelCamera(*level.map);
    NewObject("Input").Add<InputManager>();
    BuildHud();
    BuildEndGamePanel();
    BuildLevelSession(level);

    // Castles and waves.
    LevelManager::Instance()->castleHealthComponents = BuildCastles(*level.map);
    BuildLevelLayout(*level.map);
    BuildWaves(level.waves);
    BuildBossHealthBar(*GameplayUI::Instance()->bossBarSlot, GameplayUI::Instance()->XPBar->object.Parent());

    // Build nodes and towers.
    BuildTowers(*level.map);
    FollowPlacement(*InstantiateTower::Instance());

    // The hero, the spell and their aiming.
    BuildAbilities(*GameplayUI::Instance()->spellSlot);
    BuildHeroSpawn(level.map->heroSpawn, *GameplayUI::Instance()->heroSlot);

    // Hazards, challenges and the card hand, which come after all that a card can act on.
    BuildHazards(level.challenges);
    BuildCardHand();
    BuildLevelTutorial(*level.map);

    // Last, what sets the level going: it may call the first wave.
    BuildLevelStart(level);
}

void AddLevelScenes() {
    for (const LevelDefinition& level : Assets::All<LevelDefinition>()) {
        Scenes::Add(level.AssetName(), [&level] { BuildLevelScene(level); });
    }
}

} // namespace orsk
