/*
 * Opens each developer scene and works through its overlay, bench buttons, keys and whatever else
 * can be tapped, to see that nothing fails on the way. Settle ties these rounds together: it lets
 * time pass after an action and returns to the scene if the action led out of it. Two further
 * tests compare the list of scenes with the table and the guide, and check that without the
 * developer switch no key has an effect.
 */
#include "app/content_folder.h"
#include "app/scene_list.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/dev_commands.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

#include <set>

namespace orsk {
namespace {

struct SceneCase {
    std::string name;
    /// The refusals that its tools log as errors.
    std::vector<std::string> allowedErrors{};
};

const SceneCase SceneCases[] = {
    {"AbilitySandbox"},
    {"Arena"},
    {"CameraRigs"},
    {"EarlyLevelSelect"},
    {"EffectGallery"},
    {"EnemyYard"},
    {"IconGallery"},
    {"InterfaceSandbox"},
    {"LandGallery"},
    {"LegacyCurrency"},
    {"LevelSelect"},
    {"MenuTools"},
    {"ModelGallery"},
    {"MotionGallery"},
    {"OlderCollection"},
    {"ShopLevels"},
    {"TowerTest", {"[TowerUpgradeTest]"}},
    {"V2_Horizontal_AllInOne_2"},
    {"WidgetGallery"},
    {"WorldMap"},
};

// GoogleTest finds this by its name and prints the scene in a failure, where it would otherwise
// print the bytes of the struct.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

class DeveloperSceneTest : public GameTest, public testing::WithParamInterface<SceneCase> {
protected:
    /// Some buttons lead out of the scene.
    void Settle(float seconds) {
        Advance(seconds);
        if (Scenes::ActiveName() != GetParam().name) {
            Scenes::Load(GetParam().name);
            Advance(3);
        }
    }

    /// Those that are scrolled out of view too.
    void PressBenchButtons() {
        // The bench and its buttons are looked up again for each index, because a click may have
        // reloaded the scene and destroyed the earlier ones. The round ends when there is no bench
        // or the index passes the last button.
        for (int index = 0; const Object* bench = FindNamed("Bench", Hidden::Include); ++index) {
            const Snapshot<Button> buttons = bench->GetAllInChildren<Button>(Hidden::Include);
            if (index >= buttons.Count()) {
                return;
            }
            if (buttons[index].IsInteractable()) {
                buttons[index].Click();
            }
            Settle(1.5f);
        }
    }

    /// Each thing that answers once, the topmost first, wherever that leads.
    void TapAround() {
        // A bound on the taps, since an interface that keeps producing new things to tap would
        // otherwise never let the loop end.
        constexpr std::size_t MostTaps = 40;
        for (std::set<std::string> tapped; tapped.size() < MostTaps; Settle(0.4f)) {
            const std::vector<driver::Sight> sights = driver::SeeInterface();
            // The search runs from the back, where the topmost things are. The insert comes last
            // in the condition, so a path is recorded only for something about to be tapped, and a
            // path already in the set is passed over. Paths are kept instead of pointers because a
            // reload makes new objects.
            const auto next = std::find_if(sights.rbegin(), sights.rend(), [&](const driver::Sight& sight) {
                return sight.tappable && !Contains(sight.object->Path(), "/Bench/") &&
                       tapped.insert(sight.object->Path()).second;
            });
            if (next == sights.rend()) {
                return;
            }
            player.TapAt(*next->reach);
        }
    }

    void PressKeys() {
        for (const Key key : EnumValues<Key>()) {
            // None is not a key, and F1 opens the overlay that the test has already tried and
            // closed.
            if (key != Key::None && key != Key::F1) {
                player.Press(key);
                Settle(0.1f);
            }
        }
    }
};

TEST_P(DeveloperSceneTest, AnswersTheOverlayAndItsButtonsAndKeys) {
    for (const std::string& error : GetParam().allowedErrors) {
        AllowError(error);
    }
    // Has to be set before the launch: without it the developer scenes are not registered.
    options.developer = true;
    Launch(GetParam().name);
    Advance(3);
    ASSERT_EQ(Scenes::ActiveName(), GetParam().name);

    player.Press(Key::F1);
    player.Tap("DebugWallet");
    // Nothing has been typed in, so the panel must answer with this hint and change no resource.
    EXPECT_EQ(player.Read("DebugPanel/Feedback"), "Enter a resource ID and amount.");
    player.Tap("CloseDebugPanel");
    EXPECT_FALSE(player.Sees("DebugPanel"));

    PressBenchButtons();
    PressKeys();
    TapAround();
}

// The scene name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, DeveloperSceneTest, testing::ValuesIn(SceneCases),
                         [](const auto& row) { return row.param.name; });

using DeveloperToolsTest = GameTest;

TEST_F(DeveloperToolsTest, EveryDeveloperSceneIsInTheTableAndInTheGuide) {
    // A guide that cannot be read counts as empty, and then each scene is reported, with no crash.
    const std::string guide = ReadFile(ContentFolder() + "/../docs/devtools.md").value_or("");
    AddDeveloperScenes();
    for (const std::string& scene : Scenes::Names()) {
        // Exactly one row: a scene listed twice fails as well as one not listed.
        EXPECT_EQ(std::ranges::count(SceneCases, scene, &SceneCase::name), 1) << scene << " needs a row in SceneCases";
        EXPECT_TRUE(Contains(guide, "`" + scene + "`")) << scene << " needs a row in docs/devtools.md";
    }
}

TEST_F(DeveloperToolsTest, WithoutTheDeveloperSwitchNoKeyDoesAnything) {
    Launch(LaunchOptions::NoScene);
    MetaSaveManager::EnsureLoaded();
    PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
    EXPECT_FALSE(Scenes::Exists("MenuTools"));

    // Less what moves with the clock.
    const auto record = [] {
        SaveProgress();
        // Works on a copy, so clearing the fields that depend on the clock leaves the player's
        // save as it was.
        PlayerSaveData data = PlayerSave();
        data.lastSeenUtc = data.bossRushKeyLastRegenUtc = data.offlineLastUpdateTime = {};
        data.offlineCollectedGoldCount = 0;
        return ToJson(data);
    };
    for (const char* scene : {"MainMenu", "Level_2"}) {
        Scenes::Load(scene);
        Advance(3);
        const std::string before = record();
        // F1 is not left out here: the panel must stay closed for that key too.
        for (const Key key : EnumValues<Key>()) {
            player.Press(key);
            EXPECT_FALSE(player.Sees("DebugPanel"));
        }
        EXPECT_EQ(record(), before) << scene;
        EXPECT_TRUE(DevCommands::Names().empty());
    }
    EXPECT_FALSE(WasLogged("[Debug"));
}

} // namespace
} // namespace orsk
