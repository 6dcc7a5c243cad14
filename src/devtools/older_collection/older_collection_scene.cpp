/*
 * Puts together a test scene: a menu of buttons on one canvas, and the screens and dialogs that
 * they open on two others. The screens are built once, up front, so their buttons only have to
 * open them. The save and the hero manager are made ready before anything is drawn, and the
 * collection is built before the older hero page, which attaches itself to it.
 */
#include "devtools/older_collection/older_collection_scene.h"

#include "core/save/meta_save_manager.h"
#include "devtools/older_collection/older_hero_page.h"
#include "devtools/older_collection/older_hero_panel.h"
#include "devtools/older_collection/tower_list.h"
#include "devtools/older_collection/trait_roll_panel.h"
#include "menu/collection/collection_screen.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/kit.h"

namespace orsk::dev {

void BuildOlderCollectionScene() {
    MetaSaveManager::EnsureLoaded();
    HeroManager::Ensure();

    Canvas& canvas = NewCanvas("OlderCollection");
    AddWall(canvas);
    Box& menu = AddPanel(canvas, "Menu").Width(760).StretchChildren();
    AddLabel(menu, "Heading", "Older screens", TextStyle::Heading);

    Canvas& screens = NewCanvas("Screens", Order::Screen);
    Canvas& dialogs = NewCanvas("Dialogs", Order::Dialog);
    // The hero page comes first, so that the collection's trait tab opens above it.
    Group& heroPage = AddGroup(dialogs, "HeroPageLayer").Cover();
    CollectionUIController& collection = BuildCollection(screens, dialogs);
    // Looks up the instances of `CollectionUIController` and `MetaUpgradeUIManager` and redirects
    // their tabs to its own widgets, so both must exist by now.
    BuildOlderHeroPage(heroPage);

    // The builder runs here, while the button is being made; a tap only calls `Populate` on the
    // finished list.
    AddButton(menu, "OpenTowerList", "Tower list")
        .Does(BuildTowerList(screens, dialogs), &TowerCollectionUIController::Populate);
    AddButton(menu, "OpenHeroPages", "Hero pages").Does(collection, &CollectionUIController::OpenCollectionWithHeroTab);
    AddButton(menu, "OpenHeroPanel", "Hero panel").Does(BuildOlderHeroPanel(dialogs), &PortraitPanel::OpenPanel);
    AddButton(menu, "OpenHeroSelection", "Hero selection").Does(BuildHeroSelection(dialogs), &PortraitPanel::OpenPanel);
    AddButton(menu, "OpenTraitRoll", "Trait roll").Does(BuildTraitRollPanel(dialogs), &Dialog::Open);
    AddButton(menu, "OpenFirstTower", "First tower")
        .Does(collection, &CollectionUIController::OpenTutorialTowerSegment);
    AddButton(menu, "ForceUpgrade", "Raise the older Archer record").Does(MetaUpgradeUIManager::ForceUpgradeTower);
}

} // namespace orsk::dev
