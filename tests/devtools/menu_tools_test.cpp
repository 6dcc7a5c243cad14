/*
 * Drives the developer tools of the menu as a player would, with keys, taps and filled-in fields,
 * then checks the save, the wallet and the log. The fixture launches the MenuTools scene in
 * developer mode and lets it settle, and each test starts from there. Some tests work through the
 * debug panel behind F1, some find a component and call it directly, and others run developer
 * commands by name. Outcomes are read from the screen and from the stores the tools write to,
 * mainly PlayerSave() and ResourceManager. Several tests are one chain of steps, so a later
 * expectation depends on what the earlier steps left behind.
 */
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "devtools/bench/log_mirror.h"
#include "devtools/menu_tools/progression_tools.h"
#include "devtools/menu_tools/service_tools.h"
#include "driver/bot.h"
#include "driver/screen.h"
#include "engine/application.h"
#include "engine/dev_commands.h"
#include "engine/draw/text_layout.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/text_field.h"
#include "menu/campaign/level_buttons.h"
#include "menu/chests/chest_manager.h"
#include "progress/campaign/level_database.h"
#include "progress/campaign/level_progression.h"
#include "services/services.h"
#include "services/storage/preferences.h"
#include "support/game_test.h"
#include "widgets/kit/dialog.h"

namespace orsk::dev {
namespace {

class MenuToolsTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the launch, so that the game already starts with it.
        options.developer = true;
        Launch("MenuTools");
        Advance(3);
    }

    // Presses F1 on each call, so the tests call it once at most. The tab's button is named with
    // "Debug" in front: "Wallet" taps "DebugWallet".
    void OpenTab(const std::string& tab) {
        player.Press(Key::F1);
        player.Tap("Debug" + tab);
    }

    static void Fill(std::string_view field, std::string_view text) {
        // Sets the text on the component without typing, so spaces and markup arrive exactly as
        // given. A field of that name has to be there.
        FindNamed(field)->Get<TextField>()->SetText(text);
    }

    static int Held(std::string_view id) {
        return ResourceManager::Instance()->GetResourceAmount(ResourceManager::Instance()->GetByID(id));
    }

    // The database's own list, in its order: the tests take [0] as the first level, [1] as the one
    // that completing it opens, and back() as the last.
    static const std::vector<LevelData>& Levels() { return LevelDatabase::Get().levels; }
};

TEST_F(MenuToolsTest, TheWalletTabRefusesBadInputAndSaturates) {
    struct Case {
        const char *id, *amount, *feedback;
    };
    OpenTab("Wallet");
    const int gold = Held("Gold");
    // A blank ID, a zero amount, an amount one above the largest int, and an ID that names
    // nothing. The last one carries a markup tag, which has to come back literally in both the
    // feedback and the log.
    for (const Case& row : {Case{" ", "5", "Please enter a Resource ID."},
                            {"Gold", "0", "Please enter a valid positive amount."},
                            {"Gold", "2147483648", "Please enter a valid positive amount."},
                            {"<color=red>gold", "5", "Resource ID not found: <color=red>gold"}}) {
        Fill("ResourceID", row.id);
        Fill("ResourceAmount", row.amount);
        player.Tap("AddResource");
        EXPECT_EQ(player.Read("DebugPanel/Feedback"), row.feedback);
    }
    // Two of the rows name a real resource, so a refusal that still paid out would show here.
    EXPECT_EQ(Held("Gold"), gold);
    // Compares the whole log, not a part of it: only the unknown ID writes a line, while the three
    // rows before it give feedback alone.
    EXPECT_EQ(player.Read("DebugPanel/LogText"), "[Warning] [Admin] No resource found with ID '<color=red>gold'\n");

    // Spaces around the ID are ignored and the largest int is accepted. Added to gold already
    // held, it could pass the range of an int, so the balance has to stop at the resource's own
    // limit.
    Fill("ResourceID", " Gold ");
    Fill("ResourceAmount", "2147483647");
    player.Tap("AddResource");
    EXPECT_EQ(Held("Gold"), ResourceManager::Instance()->GetByID("Gold")->ClampAmount(2147483647));
}

TEST_F(MenuToolsTest, ALongLogLineIsCutAfterItsLastWholeRow) {
    // Opens the bench beside the overlay, so that the same message is laid out in two places and
    // both are checked.
    player.Tap("Tools");
    OpenTab("Wallet");
    std::string message;
    // Sixty times 22 characters make a message of 1320.
    for (int i = 0; i < 60; ++i) {
        message += "a rather long warning ";
    }
    Log::Warning("{0}", message);
    Step(2);
    const auto lines = FindAll<LogLine>();
    ASSERT_EQ(lines.Count(), 2) << "the overlay's and the bench's";
    for (const LogLine& line : lines) {
        const Label& label = *line.label;
        // Wrapped at the label's own width, the text may not stand taller than the label. A last
        // row that only half fits would fail here.
        EXPECT_LE(TextLayout::Measure(label.Text(), label.GetFormat(), label.Size().x).y, label.Size().y);
        EXPECT_TRUE(label.ShownText().starts_with("[Warning] a rather long warning a rather"));
        // The cut is marked by an ellipsis and keeps the newline that ends a log line.
        EXPECT_TRUE(label.ShownText().ends_with("…\n")) << label.ShownText();
    }
}

/// What the toggle covers of what is on top: the pop-up that is open, or else the whole screen.
std::vector<std::string> UnderTheToolsToggle() {
    // at() throws when the toggle is not in sight, so a screen without it fails the test instead
    // of passing with nothing covered.
    const driver::Sight tools = driver::See("Tools").at(0);
    const Rect toggle = tools.rect;
    const Snapshot<Dialog> popUps = FindAll<Dialog>();
    // With several pop-ups open, lying within any one of them is enough.
    const auto onTop = [&popUps](const Object& it) {
        return popUps.IsEmpty() ||
               std::ranges::any_of(popUps, [&it](const Dialog& popUp) { return it.IsWithin(popUp.object); });
    };
    // The comparisons are strict, so touching is not overlapping: a toggle that ends at 100 is
    // clear of a button that starts at 100.
    const auto overlaps = [&toggle](const Rect& it) {
        return it.min.x < toggle.max.x && toggle.min.x < it.max.x && it.min.y < toggle.max.y && toggle.min.y < it.max.y;
    };
    std::vector<std::string> covered;
    for (const driver::Sight& sight : driver::GlanceAtInterface()) {
        const Object& it = *sight.object;
        // The toggle's own parts would always overlap it, so they are left out.
        if (it.IsWithin(*tools.object) || !onTop(it)) {
            continue;
        }
        // A copy, as a ribbon's reach is widened below. One that is 300 wide and 60 high counts as
        // 420 wide, a little more than it really covers, which makes the check stricter.
        Rect reach = sight.rect;
        if (it.Get<Ribbon>()) {
            // Its tails stand out beside it, by less than its height.
            reach.min.x -= reach.Height();
            reach.max.x += reach.Height();
        }
        // A picture that has no text and is neither button nor ribbon may lie under the toggle.
        if ((!sight.text.empty() || it.Get<Button>() || it.Get<Ribbon>()) && overlaps(reach)) {
            covered.push_back(Format("{0} \"{1}\"", it.name, sight.text));
        }
    }
    return covered;
}

TEST_F(MenuToolsTest, TheToolsToggleCoversNoRibbonButtonOrTextOfTheHomeItsPagesOrItsPopUps) {
    DevCommands::Run("Collection/Give HammerTower");
    // Each entry is the path of taps that leads from home to a screen, and the empty one is home
    // itself. Inner quotes mean a target found by its text instead of its name.
    const std::vector<std::vector<std::string>> screens = {
        {},
        {"Settings"},
        {"Daily"},
        {"Mail"},
        {"Collection"},
        {"Shop"},
        {"Castle"},
        {"Play", "\"Campaign\""},
        // A tall pop-up, whose long title's ribbon stands high and wide.
        {"Collection", "\"Dwarven Hammer\""},
    };
    // The same height in three shapes: 16:9, 20:9 and 4:3.
    for (const Vec2 size : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1440, 1080}}) {
        App().screenSize = size;
        for (const std::vector<std::string>& taps : screens) {
            SCOPED_TRACE(Format("{0}x{1} {2}", size.x, size.y, Join(taps, ", ")));
            for (const std::string& target : taps) {
                player.Tap(target);
                // Lets the screen come to rest, as the next tap and the final look both go by
                // where things are at that moment.
                Advance(1.5f);
            }
            const std::vector<std::string> covered = UnderTheToolsToggle();
            EXPECT_TRUE(covered.empty()) << Join(covered, ", ");
            // Every path starts from home, so home has to be restored after each of the 27 visits,
            // nine paths at three sizes.
            driver::GoHome(player);
        }
    }
}

TEST_F(MenuToolsTest, LoadSelectedAsksForALevelUntilOneIsChosen) {
    player.Tap("Tools");
    player.Tap("LoadSelected");
    Advance(0.5f);
    EXPECT_TRUE(WasLogged("Load Selected: choose a level on the campaign map first."));
    EXPECT_EQ(player.Read("Bench/LogText"), "[Warning] Load Selected: choose a level on the campaign map first.\n");

    // Makes the choice through the handler, as this test opens no campaign map. The index has to
    // match the level's place in the list.
    SceneLevelManager::Instance()->HandleLevelButtonClicked(Levels()[1], 1);
    const std::string chosen = SceneLevelManager::Instance()->SelectedSceneName();
    // Without a name there is no scene to wait for, so the test stops here.
    ASSERT_FALSE(chosen.empty());
    player.Tap("LoadSelected");
    player.WaitUntilScene(chosen);
}

TEST_F(MenuToolsTest, TheElementTabSetsOnlyTheFlagAndSaves) {
    OpenTab("Elements");
    // Case matters but spaces around the ID do not: "thor" is refused, while " Thor " unlocks
    // Thor.
    Fill("ElementID", "thor");
    player.Tap("UnlockElement");
    EXPECT_EQ(player.Read("DebugPanel/Feedback"), "ID not found: thor");
    Fill("ElementID", " Thor ");
    player.Tap("UnlockElement");
    player.Tap("ListElements");
    EXPECT_TRUE(WasLogged("Thor → Unlocked"));

    // The test saves nothing itself, so the flag survives the relaunch only if the tool saved it.
    Relaunch("TowerTest");
    EXPECT_TRUE(PlayerSave().heroes["Thor"].isUnlocked);
    EXPECT_EQ(PlayerSave().heroes["Thor"].CurrentLevel, 0);
}

TEST_F(MenuToolsTest, TheLevelTabChangesWhatTheMapShows) {
    OpenTab("Levels");
    // With no current level, completing counts for the first one, so the second becomes current.
    PlayerSave().currentLevelId.clear();
    player.Tap("CompleteCurrent");
    EXPECT_EQ(PlayerSave().currentLevelId, Levels()[1].id);
    EXPECT_TRUE(Levels()[1].IsUnlocked(MapDiffuculty::Normal));

    player.Tap("UnlockAll");
    EXPECT_TRUE(Levels().back().IsUnlocked(MapDiffuculty::Normal));
    player.Tap("LockAll");
    EXPECT_FALSE(Levels()[1].IsUnlocked(MapDiffuculty::Normal));
    // Locking closes the levels but takes no stars away.
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars(Levels()[0].id), 3);

    // Completing the last level opens the next difficulty and brings the current level back round
    // to the first. The selected difficulty does not move along with it.
    PlayerSave().currentLevelId = Levels().back().id;
    player.Tap("CompleteCurrent");
    EXPECT_EQ(PlayerSave().highestUnlockedDifficulty, MapDiffuculty::Hard);
    EXPECT_EQ(PlayerSave().selectedDifficulty, MapDiffuculty::Normal);
    EXPECT_EQ(PlayerSave().currentLevelId, Levels()[0].id);
}

TEST_F(MenuToolsTest, TheDailyTabClaimsADayAtATimeAndTheOfferTabOnlyLogs) {
    OpenTab("Daily");
    // Three claims with one added day between them: the second falls on the same day as the first
    // and takes nothing, so the mask ends with two days marked.
    for (const char* button : {"ClaimDay", "ClaimDay", "AddDay", "ClaimDay", "PrintMask"}) {
        player.Tap(button);
    }
    EXPECT_NE(player.Read("DailyInfo").find("Mask: 0000011"), std::string::npos);

    // The error is expected here, and has to be allowed before the tap that causes it.
    AllowError("not implemented");
    player.Tap("DebugOffers");
    EXPECT_TRUE(player.Read("DebugPanel/LogText").starts_with("[Exception]"));
}

TEST_F(MenuToolsTest, TheOverlayRunsCommandsAndGoesWithItsScene) {
    player.Press(Key::F1);
    player.Tap("CommandFilter");
    player.Type("player level");
    player.Tap("\"Add a player level\"");
    EXPECT_EQ(PlayerSave().playerLevel, 2);

    // A scene whose only canvas is pinned to an enemy. The panel has to go with the old scene, and
    // when opened again it must make its own canvas instead of settling on the health bar's.
    Scenes::Add("Bare", [] { AddPinnedCanvas(NewObject("Enemy"), "HealthBar"); });
    Scenes::Load("Bare");
    Step(2);
    EXPECT_FALSE(player.Sees("DebugPanel"));
    player.Press(Key::F1);
    EXPECT_EQ(FindNamed("DebugPanel")->Parent()->name, "RuntimeCanvas_Debug");
}

TEST_F(MenuToolsTest, EachF9OpensEveryLevelAndOneMoreDifficulty) {
    // The fourth press expects Nightmare again: at the highest difficulty there is nothing further
    // to open, and the value must not run past it.
    for (const auto expected :
         {MapDiffuculty::Hard, MapDiffuculty::NoMercy, MapDiffuculty::Nightmare, MapDiffuculty::Nightmare}) {
        player.Press(Key::F9);
        EXPECT_EQ(PlayerSave().highestUnlockedDifficulty, expected);
    }
    EXPECT_EQ(PlayerSave().selectedDifficulty, MapDiffuculty::Normal);
    EXPECT_EQ(PlayerSave().currentLevelId, Levels().back().id);
    EXPECT_TRUE(Levels().back().IsUnlocked(MapDiffuculty::Normal));
}

TEST_F(MenuToolsTest, ForcingChestsLeavesEmptySlotsEmpty) {
    auto& chests = *Find<ChestTestUI>();
    chests.AddSilver();
    // The one silver chest is in slot 0, so slot 1 is empty, and -1 and 99 are no slots at all.
    // ForceReady takes its slot from the field and has to pass over all three.
    for (const int slot : {1, -1, 99}) {
        chests.slotIndex = slot;
        chests.ForceReady();
    }
    ChestTestUI::ForceAllReady();
    EXPECT_EQ(PlayerSave().chestSlots[0].state, ChestState::ReadyToOpen);
    EXPECT_EQ(PlayerSave().chestSlots[1].state, ChestState::Empty);

    // The converted chest goes to the first free slot, which shows that slot 1 was left usable.
    Find<BossRushDebugTest>()->TryConvertResourceToChest();
    EXPECT_EQ(PlayerSave().chestSlots[1].chestID, "VoidChest_Common");
}

TEST_F(MenuToolsTest, AnAwayMinuteShortensOnlyAChestThatIsUnlocking) {
    auto& chests = *Find<ChestTestUI>();
    chests.FillAllSlots();
    // Only slot 0 starts to unlock. Slot 1 stays locked, to show that the same minute leaves it
    // alone.
    ChestManager::Instance()->TryStartUnlock(0);
    for (const int slot : {0, 1}) {
        chests.slotIndex = slot;
        chests.SimulateOfflineSeconds(60);
    }
    // Anything from 239 to 241 passes, which leaves room for the time the steps themselves take.
    // The locked chest has no running clock, so its 1800 is compared exactly.
    EXPECT_NEAR(PlayerSave().chestSlots[0].remainingTime, 300 - 60, 1);
    EXPECT_EQ(PlayerSave().chestSlots[0].state, ChestState::Unlocking);
    EXPECT_EQ(PlayerSave().chestSlots[1].remainingTime, 1800);
    EXPECT_EQ(PlayerSave().chestSlots[1].state, ChestState::Locked);
}

TEST_F(MenuToolsTest, TheTestScriptsGrantStarsConvertAndKeepTheirGold) {
    const int blueprints = Held("UniversalTower_Common_BP");
    // Two presses at five blueprints each make the ten expected below.
    for (int press = 0; press < 2; ++press) {
        Find<DebugPanelController>()->AddBlueprint();
    }
    EXPECT_EQ(Held("UniversalTower_Common_BP"), blueprints + 10);

    auto& stars = *Find<DebugStarAdder>();
    // With no levels listed there is nothing to grant, yet the run has to reach its closing log
    // line.
    stars.levelIDs = {};
    stars.ApplyStarsToAll();
    EXPECT_TRUE(WasLogged("[DEBUG] Reward UI güncellendi."));
    stars.levelIDs = {Levels()[1].id};
    stars.targetStarCount = 2;
    stars.ApplyStarsToAll();
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars(Levels()[1].id), 2);
    EXPECT_TRUE(WasLogged(Format("[DEBUG] {0} → Normal modunda 2 yıldız submit edildi", Levels()[1].id)));

    // More than the wallet holds: refused whole.
    auto& converter = *Find<SimpleConverter>();
    converter.batchCount = 1000;
    const int diamonds = Held("Diamond"), gold = Held("Gold");
    converter.ConvertOnce();
    EXPECT_TRUE(WasLogged("HATA (SO): "));
    EXPECT_EQ(Held("Diamond"), diamonds);
    EXPECT_EQ(Held("Gold"), gold);
    converter.batchCount = 1;
    converter.ConvertOnce();
    EXPECT_EQ(Held("Gold"), gold + 600);

    // Taking 50 from 30 stops at 0, not at -20. The fallback of -1 tells a stored 0 from a missing
    // key.
    Services().Prefs().SetInt(TempGoldAnalytics::GoldKey, 30);
    TempGoldAnalytics::RemoveGold(50);
    EXPECT_EQ(Services().Prefs().GetInt(TempGoldAnalytics::GoldKey, -1), 0);
    TempGoldAnalytics::AddGold(20);
    // The replacement characters belong to the logged text and are matched as they stand.
    EXPECT_TRUE(WasLogged("Alt\uFFFDn eklendi. Yeni alt\uFFFDn miktar\uFFFD: 20"));
}

TEST_F(MenuToolsTest, TheTowerPreviewIsTheUpgradeThatIsThenBought) {
    const std::string id = PlayerSave().equippedTowerInstanceIDs.front();
    // A reference, so the level and stats read at the end are those after the purchase.
    const TowerInstanceData& archer = PlayerSave().towerInstances[id];
    ASSERT_EQ(archer.DefinitionID, "Archer");
    for (const char* resource : {"Gold", "ArcherTowerScroll"}) {
        ResourceManager::Instance()->Earn(ResourceManager::Instance()->GetByID(resource), 900);
    }
    // Copied now, because the purchase changes the stat. The logged line has to pair this value
    // with the one the tower really ends up with, both to two decimals.
    const float before = archer.BaseStats.ValueOr(StatType::Damage);
    player.Press(Key::I);
    player.Press(Key::U);
    EXPECT_EQ(archer.Level, 2);
    EXPECT_TRUE(WasLogged(Format("Damage: {0:F2} → {1:F2}", before, archer.BaseStats.ValueOr(StatType::Damage))));
}

TEST_F(MenuToolsTest, SpellCommandsReplaceEquipAndBuffTheOwnedSpells) {
    // Replacing the spells leaves the equipped id dangling.
    AllowError("instance 'Meteor_");
    ASSERT_TRUE(DevCommands::Run("Rarity/Test: Create Instances with Different Rarities"));
    // Run returns true although the equipped spell cannot be found, so the log is what tells the
    // outcome.
    ASSERT_TRUE(DevCommands::Run("Spell buffs/Apply All Buffs"));
    EXPECT_TRUE(WasLogged("not found in save data"));

    ASSERT_TRUE(DevCommands::Run("Spells/Create 3 Meteor Instances"));
    ASSERT_TRUE(DevCommands::Run("Spells/Equip First Meteor"));
    // Exactly three, as creating them replaces the earlier instances.
    EXPECT_EQ(PlayerSave().spellInstances.Count(), 3);
    const auto stats = PlayerSave().spellInstances[PlayerSave().equippedSpellInstanceID].GetStatContainer();
    // Applied twice on purpose, as the buffs must not stack: damage has to be (80 + 50) * 1.2 =
    // 156 after the second press too.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(DevCommands::Run("Spell buffs/Apply All Buffs"));
    }
    EXPECT_FLOAT_EQ(stats->GetEffectiveStat(StatType::Cooldown), 5.4f);
    EXPECT_FLOAT_EQ(stats->GetEffectiveStat(StatType::Damage), (80 + 50) * 1.2f);
    ASSERT_TRUE(DevCommands::Run("Spell buffs/Remove All Debug Buffs"));
    EXPECT_FLOAT_EQ(stats->GetEffectiveStat(StatType::Damage), 80);

    // Runs these groups command after command, each on whatever state the one before it left. The
    // step after each lets an error that only shows in the next frame come out.
    for (const std::string& command : DevCommands::Names()) {
        if (command.starts_with("Spell") || command.starts_with("Rarity") || command.starts_with("Collection")) {
            DevCommands::Run(command);
            Step();
        }
    }
}

TEST_F(MenuToolsTest, TheDummyChestFollowsItsKeysAndLetsTheServiceRefuse) {
    // The bench is hidden at first, so the lookup has to include hidden objects.
    FindNamed("Bench", Hidden::Include)->SetActive(true);
    player.ScrollTo("DummyBronzeKeyChest/Key");
    player.Tap("DummyBronzeKeyChest/Key");
    // With no key the tap changes nothing. Once keys are earned the label follows by itself, and
    // opening takes one of the two.
    EXPECT_EQ(player.Read("DummyBronzeKeyChest/Key"), "0 / 1");
    ResourceManager::Instance()->Earn(ResourceManager::Instance()->GetByID("BronzeKey"), 2);
    EXPECT_EQ(player.Read("DummyBronzeKeyChest/Key"), "2 / 1");
    player.Tap("DummyBronzeKeyChest/Key");
    EXPECT_EQ(Held("BronzeKey"), 1);
}

} // namespace
} // namespace orsk::dev
