/*
 * Adds a bench of test tools to the main menu, but not until the save has loaded. BuildTools makes
 * one MenuTools object that carries the tool components, and a Bench whose sections hold the
 * buttons that call them. Each Offer function adds its own components and sections, and the order
 * of the calls is the order on the panel. The panel starts hidden and is opened by a toggle on the
 * canvas, which ToggleSpot moves out of the way of pop-ups.
 */
#include "devtools/menu_tools/menu_tools_scene.h"

#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "devtools/bench/bench.h"
#include "devtools/collection_tools/random_grants.h"
#include "devtools/collection_tools/spell_tools.h"
#include "devtools/collection_tools/upgrade_testers.h"
#include "devtools/early_prototypes/level_selection.h"
#include "devtools/menu_tools/dummy_chest.h"
#include "devtools/menu_tools/progression_tools.h"
#include "devtools/menu_tools/service_tools.h"
#include "devtools/overlay/level_unlocks.h"
#include "devtools/shop_levels/currency_debugger.h"
#include "menu/campaign/level_buttons.h"
#include "menu/converter/resource_conversion.h"
#include "menu/home/main_menu_scene.h"
#include "menu/key_chests/key_chest_config.h"
#include "menu/key_chests/key_chest_manager.h"
#include "menu/key_chests/key_chest_screens.h"
#include "menu/startup/game_bootstrapper.h"
#include "progress/campaign/level_database.h"

namespace orsk::dev {
namespace {

/// Keeps the bench's toggle clear of the screen below it. It sits in the gap of the home screen's top row, beside the
/// player's level and right of the titles of pages. A centred pop-up's title ribbon can reach into that gap, so while
/// one is open the toggle waits at the left edge beside it, below the home screen's left column.
class ToggleSpot final : public Component {
public:
    // Each offset belongs to one anchor: this one is measured from TopLeft, and BesidePopUps from
    // Left. Changing one without the other puts the toggle somewhere else.
    static constexpr Vec2 InTheTopRow{541, -20};
    static constexpr Vec2 BesidePopUps{8, -180};

private:
    void LateUpdate() override {
        const bool popUpOpen = Find<Dialog>() != nullptr;
        // The button is moved only when the answer changes. When a pop-up opens, aside goes from
        // false to true and the toggle moves once; later frames do nothing until the pop-up
        // closes.
        if (popUpOpen != aside) {
            aside = popUpOpen;
            // The component must sit on the same object as the toggle's ToneButton.
            object.Get<ToneButton>()->At(aside ? Anchor::Left : Anchor::TopLeft, aside ? BesidePopUps : InTheTopRow);
        }
    }

    /// The builder puts it in the top row.
    bool aside = false;
};

void AddKeysAndCommands(Object& tools) {
    tools.Add<RaritySystemTestHelper>();
    tools.Add<SpellInstanceTestHelper>();
    tools.Add<SpellRewardDebugHelper>();
    tools.Add<TowerRewardDebugHelper>();
    tools.Add<SpellRuntimeBuffDebugger>().damagePercentageIncrease = 0.1f;
    tools.Add<SpellUpgradeDebugTest>().testSpellID = "Meteor";
    tools.Add<TowerUpgradeDebugTest>().testTowerID = "Archer";
    tools.Add<OneKeyUnlockAllAndAdvanceDifficulty>().levelDatabase = LevelDatabase::Get();
    tools.Add<TestCloudLogin>();
    AddCurrencyDebugger(tools);
}

void OfferWallet(Bench& bench, Object& tools) {
    auto& controller = tools.Add<DebugPanelController>();
    // The whole bench panel is hidden here, so the sections added later are hidden with it until
    // the toggle is used.
    controller.debugPanel = bench.panel.Inactive().object;
    controller.goldResource = Assets::Get<ResourceTypeSO>("Gold");
    controller.diamondResource = Assets::Get<ResourceTypeSO>("Diamond");
    controller.blueprintResource = Assets::Get<ResourceTypeSO>("UniversalTower_Common_BP");
    // As narrow as its word: the campaign's difficulties leave little room right of its title, and the widest
    // pop-ups little beside them.
    ToneButton& toggle = AddToolButton(bench.canvas, "Tools").AtLeast(0, Theme::Get().buttonHeight * 0.76f);
    // The toggle is a child of the canvas and not of the panel; inside the panel it would be
    // hidden too, and nothing could open the bench. Its first place must match ToggleSpot's aside
    // being false.
    toggle.At(Anchor::TopLeft, ToggleSpot::InTheTopRow).Does(controller, &DebugPanelController::ToggleDebugPanel);
    toggle.object.Add<ToggleSpot>();
    auto& converter = tools.Add<SimpleConverter>();
    converter.conversionSO = Assets::Get<ResourceConversionSO>("FromDiamond");

    bench.Section("Wallet");
    bench.Offer("Add Gold", controller, &DebugPanelController::AddGold);
    bench.Offer("Add Diamonds", controller, &DebugPanelController::AddDiamond);
    bench.Offer("Add Blueprints", controller, &DebugPanelController::AddBlueprint);
    bench.Offer("Convert Once", converter, &SimpleConverter::ConvertOnce);
}

void OfferCampaign(Bench& bench, Object& tools) {
    auto& stars = tools.Add<DebugStarAdder>();
    for (const LevelData& level : LevelDatabase::Get().levels) {
        // The tool gets the id of every level in the database, so All Stars reaches them all.
        stars.levelIDs.push_back(level.id);
    }
    auto& shortcut = tools.Add<LevelSelectButton>();
    shortcut.sceneLevelManager = SceneLevelManager::Instance();

    bench.Section("Campaign");
    bench.Offer("All Stars", stars, &DebugStarAdder::ApplyStarsToAll);
    bench.Offer("Load Selected", shortcut, &LevelSelectButton::LoadLevel);
}

void OfferChests(Bench& bench, Object& tools) {
    auto& chests = tools.Add<ChestTestUI>();
    bench.Section("Chest slots");
    bench.Offer("Fill Slots", chests, &ChestTestUI::FillAllSlots);
    bench.Offer("All Ready", ChestTestUI::ForceAllReady);
    bench.Offer("Void Chest", tools.Add<BossRushDebugTest>(), &BossRushDebugTest::TryConvertResourceToChest);
    bench.Offer("Log Slots", ChestTestUI::PrintAllSlotStates);

    bench.Section("One chest slot");
    bench.Offer("Next Slot", chests, [&chests] {
        // Steps to the next slot and wraps round: with 4 slots, index 3 becomes (3 + 1) % 4 = 0.
        // Max keeps the divisor at 1 or more, so a save without slots gives index 0 and a warning
        // from PrintSlotState, not a division by zero.
        chests.slotIndex = (chests.slotIndex + 1) % Max(Count(PlayerSave().chestSlots), 1);
        chests.PrintSlotState();
    });
    bench.Offer("Add Bronze Chest", chests, &ChestTestUI::AddBronze);
    bench.Offer("Add Silver Chest", chests, &ChestTestUI::AddSilver);
    bench.Offer("Add Gold Chest", chests, &ChestTestUI::AddGold);
    bench.Offer("Make Ready", chests, &ChestTestUI::ForceReady);
    // Sets the chosen slot's start to 60 seconds before now and lets the chest timers catch up.
    bench.Offer("Minute Away", chests, [&chests] { chests.SimulateOfflineSeconds(60); });
}

void OfferKeyChests(Bench& bench) {
    const auto& silver = Assets::Get<KeyChestConfigSO>("SilverKeyChest");
    ChestOpeningAnimationPanel& opening = AddChestOpeningAnimation(NewCanvas("ChestOpening", Order::Popup));
    bench.Section("Key chests");
    // Plays the opening animation by itself, with one silver key as the reward on show. No chest
    // is opened through KeyChestManager.
    bench.Offer("Rock Open", opening, [&opening, &silver] {
        const auto key = std::make_shared<ResourceRewardDisplayData>(silver.keyType->resourceIcon, 1, silver.keyType);
        opening.Show(silver, silver.openedIcon, {key});
    });
    // There is one bare tile for each key chest asset, so a new asset appears here without a
    // change to the code.
    for (const KeyChestConfigSO& config : Assets::All<KeyChestConfigSO>()) {
        AddDummyChest(bench.List(), config);
    }
    // A real slot for the silver chest follows the bare tiles, using the same advert service as
    // the manager.
    AddKeyChestSlot(bench.List(), silver, KeyChestManager::Instance()->AdService);
}

void OfferAnalytics(Bench& bench, Object& tools) {
    constexpr int Step = 50;
    tools.Add<TempGoldAnalytics>();
    bench.Section("Test gold for analytics");
    bench.Offer("Raise", [] { TempGoldAnalytics::AddGold(Step); });
    bench.Offer("Lower", [] { TempGoldAnalytics::RemoveGold(Step); });
    bench.Offer("Send", TempGoldAnalytics::SendGoldDataToAnalytics);
}

void BuildTools() {
    // Declared first so that it outlives all the building below, where components are added before
    // their references are set.
    const Wiring wiring;
    Object& tools = NewObject("MenuTools");
    AddKeysAndCommands(tools);

    // The bench is a local that ends with this function, so button handlers must not capture it.
    // They capture the tools, which live on in the scene. The key hints are plain text, so a
    // change of key in a tool must be repeated here.
    Bench bench("Menu tools", "O spell, P tower, U upgrade, I describe, G gold, D diamonds, F9 unlock all.");
    OfferWallet(bench, tools);
    OfferCampaign(bench, tools);
    OfferChests(bench, tools);
    OfferKeyChests(bench);
    OfferAnalytics(bench, tools);
}

} // namespace

void BuildMenuToolsScene() {
    BuildMainMenu();
    // Instance is dereferenced unchecked, so the main menu has to be built before this.
    GameBootstrapper& startUp = *GameBootstrapper::Instance();
    startUp.DebugMode = true;
    // The tools count on the record, and on screens that are set up.
    MetaSaveManager::Instance()->OnSaveLoaded.Add(startUp, BuildTools);
}

} // namespace orsk::dev
