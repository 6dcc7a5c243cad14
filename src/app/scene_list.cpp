/*
 * Pairs scene names with the functions that build them and hands each pair to `Scenes`. One
 * function adds the home menu and the levels, the other the galleries, sandboxes and prototypes.
 * The builders are passed along, not called. Both functions add to the same `Scenes`, so the order
 * of the two calls counts as well as the order within each.
 */
#include "app/scene_list.h"

#include "battle/level/level_scene.h"
#include "devtools/abilities/ability_sandbox.h"
#include "devtools/arena/arena_scene.h"
#include "devtools/camera/camera_rig_scene.h"
#include "devtools/early_prototypes/early_scenes.h"
#include "devtools/early_prototypes/level_selection.h"
#include "devtools/enemies/enemy_yard.h"
#include "devtools/gallery/effect_gallery.h"
#include "devtools/gallery/icon_gallery.h"
#include "devtools/gallery/land_gallery.h"
#include "devtools/gallery/model_gallery.h"
#include "devtools/gallery/motion_gallery.h"
#include "devtools/gallery/widget_gallery.h"
#include "devtools/interface_sandbox/interface_sandbox_scene.h"
#include "devtools/legacy_currency/legacy_currency_scene.h"
#include "devtools/level_select/level_select_scene.h"
#include "devtools/menu_tools/menu_tools_scene.h"
#include "devtools/older_collection/older_collection_scene.h"
#include "devtools/shop_levels/shop_level_screen.h"
#include "devtools/tower_test/tower_test_scene.h"
#include "devtools/world_map/world_map_scene.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_scene.h"

namespace orsk {

// The menu goes in ahead of the levels. A scene added before either call would shift the index of
// what follows it, and reports made with the old indices would no longer match.
void AddGameScenes() {
    Scenes::Add(MainMenuSceneName, BuildMainMenu);
    AddLevelScenes();
}

void AddDeveloperScenes() {
    // Galleries, test scenes and prototypes.
    Scenes::Add("AbilitySandbox", dev::BuildAbilitySandbox);
    // The arena and the early battle take their names from constants in `dev`, so a rename there
    // carries over. The other names are spelled out here.
    Scenes::Add(dev::ArenaSceneName, dev::BuildArenaScene);
    Scenes::Add("CameraRigs", dev::BuildCameraRigScene);
    Scenes::Add(dev::EarlyBattleSceneName, dev::BuildEarlyBattle);
    Scenes::Add("EarlyLevelSelect", dev::BuildEarlyLevelSelect);
    Scenes::Add("EffectGallery", dev::BuildEffectGallery);
    Scenes::Add("EnemyYard", dev::BuildEnemyYard);
    Scenes::Add("IconGallery", dev::BuildIconGallery);
    Scenes::Add("InterfaceSandbox", dev::BuildInterfaceSandbox);
    Scenes::Add("LandGallery", dev::BuildLandGallery);
    Scenes::Add("LegacyCurrency", dev::BuildLegacyCurrencyScene);
    Scenes::Add("LevelSelect", dev::BuildLevelSelectScene);
    Scenes::Add("MenuTools", dev::BuildMenuToolsScene);
    Scenes::Add("ModelGallery", dev::BuildModelGallery);
    Scenes::Add("MotionGallery", dev::BuildMotionGallery);
    Scenes::Add("OlderCollection", dev::BuildOlderCollectionScene);
    Scenes::Add("ShopLevels", dev::BuildShopLevelScene);
    Scenes::Add("TowerTest", dev::BuildTowerTestScene);
    Scenes::Add("WidgetGallery", dev::BuildWidgetGallery);
    Scenes::Add("WorldMap", dev::BuildWorldMapScene);
}

} // namespace orsk
