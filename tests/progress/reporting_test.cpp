/*
 * Covers what the game reports and remembers about progress: analytics events, notification dots,
 * remote values and stars. The analytics tests catch outgoing events as one string, so order and
 * repetition are compared at once. The others set a state through static calls and read it back
 * after a change such as a hidden button, a late cloud link or a relaunch.
 */
#include "progress/analytics/analytics_manager.h"
#include "progress/badges/badges.h"
#include "progress/campaign/level_progression.h"
#include "progress/online/cloud_services_manager.h"
#include "progress/online/remote_config_manager.h"
#include "services/device/analytics.h"
#include "services/online/database.h"
#include "services/services.h"
#include "support/save_test.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

class AnalyticsTest : public SaveTest {
protected:
    /// What `action` sends, with "; " after each event.
    static std::string Sent(const std::function<void()>& action) {
        std::string sent;
        // The subscription belongs to this local object, so it ends with the call. A longer-lived
        // one would leave the callback writing to a string that is gone.
        const Referable listener;
        Services().Events().OnSent.Add(listener, [&](const AnalyticsEvent& event) {
            // Only progression events have their status written in front of the name.
            const bool progression = event.kind == AnalyticsEvent::Kind::Progression;
            sent += (progression ? ToText(event.status) + " " : "") + event.name + "; ";
        });
        action();
        return sent;
    }
};

TEST_F(AnalyticsTest, ProgressionsAreSentOnceForADevice) {
    // The second start of the same level is dropped within a single run. Level number 3 is padded
    // to two digits, giving "03_Level_1", while the funnel step keeps a plain 3.
    const auto play = [] {
        AnalyticsManager::OnLevelStarted("Level_1", 3);
        AnalyticsManager::OnLevelFailed("Level_1", 3);
        AnalyticsManager::OnLevelStarted("Level_1", 3);
        AnalyticsManager::OnLevelComplete("Level_1", 3);
        auto& funnel = NewObject("Funnel").Add<FunnelEvent>();
        funnel.stepNumber = 3;
        funnel.stepName = "Shop";
        funnel.TrackFinishFunnel();
    };
    EXPECT_EQ(Sent(play), "Start 03_Level_1; Fail 03_Level_1; Complete 03_Level_1; Complete 3 Shop; ");

    // Wiping the save must not make the events go out again, so what was sent is remembered
    // outside it. Level_2 then shows that new events still get through.
    PlayerSave() = {};
    SaveProgress();
    Relaunch();
    EXPECT_EQ(Sent(play), "");
    EXPECT_EQ(Sent([] { AnalyticsManager::OnLevelStarted("Level_2", 4); }), "Start 04_Level_2; ");
}

TEST_F(AnalyticsTest, TheLoadoutSnapshotNamesWhatIsMissing) {
    PlayerSaveData save;
    const auto snapshot = [&] { AnalyticsHelpers::LogLoadoutSnapshot(save); };
    save.equippedHeroID = "Thor";
    // With no towers the summary says NONE and no tower event follows. With two, the summary joins
    // them as "A-B" and each also gets an event of its own.
    save.equippedTowerIDs = {};
    EXPECT_EQ(Sent(snapshot), "LOADOUT:SET:H:Thor:S:NONE:T:NONE; LOADOUT:HERO:Thor; LOADOUT:SPELL:NONE; ");
    save.equippedTowerIDs = {"A", "B"};
    EXPECT_EQ(Sent(snapshot), "LOADOUT:SET:H:Thor:S:NONE:T:A-B; LOADOUT:HERO:Thor; LOADOUT:SPELL:NONE; "
                              "LOADOUT:TOWER:A; LOADOUT:TOWER:B; ");
}

using BadgeTest = ContentTest;

TEST_F(BadgeTest, ADotFollowsItsKeyAndCatchesUpAfterBeingHidden) {
    Widget& button = AddButton(NewCanvas("Canvas"), "Mail", "Mail");
    const Object& dot = *AddBadge(button, "Mail").redDotIcon;
    int changes = 0;
    MetaNotificationManager::OnNotificationChanged.Add(*this, [&] { ++changes; });
    MetaNotificationManager::SetFlag("Quest", true);
    EXPECT_FALSE(dot.IsActive());
    MetaNotificationManager::SetFlag("Mail", true);
    MetaNotificationManager::SetFlag("Mail", true);
    EXPECT_TRUE(dot.IsActive());
    // Quest and the first Mail call count. Setting Mail to the value it already has announces
    // nothing.
    EXPECT_EQ(changes, 2);

    // The flag changes while the button is inactive, so the dot has to read it again when the
    // button comes back.
    button.SetActive(false);
    MetaNotificationManager::SetFlag("Mail", false);
    button.SetActive(true);
    EXPECT_FALSE(dot.IsActive());
}

using RemoteConfigTest = EngineTest;

TEST_F(RemoteConfigTest, AValueNeedsBothAFetchAndTheCloudLink) {
    Services().settings.servicesFile = dataDir + "/world.db";
    // 4294967306 is 2^32 + 10, so cutting it to 32 bits leaves 10.
    Database(dataDir + "/world.db", 2000).Execute("INSERT INTO remote_values VALUES ('gate', '4294967306')");
    RemoteConfigManager::Start();
    Step(2);
    // The fetch alone is not enough: the fallback is returned until the cloud services are
    // initialised.
    EXPECT_EQ(RemoteConfigManager::GetInt("gate", 4), 4);
    CloudServicesManager::Initialize();
    EXPECT_EQ(RemoteConfigManager::GetInt("gate", 4), 10) << "the low 32 bits";
    EXPECT_EQ(RemoteConfigManager::GetString("theme", "winter"), "winter");
}

using StarsTest = SaveTest;

TEST_F(StarsTest, TheBestResultOfEachDifficultyIsKept) {
    // Five stars are stored as three, which with the one for level "1" makes the Normal total of 4
    // below.
    LevelProgressionSystem::SubmitStars("0", 5);
    LevelProgressionSystem::SubmitStars("1", 1);
    PlayerSave().selectedDifficulty = MapDiffuculty::Hard;
    // Neither a worse result nor a negative one may lower the 2.
    for (const int stars : {2, 1, -1}) {
        LevelProgressionSystem::SubmitStars("0", stars);
    }
    Relaunch();
    PlayerSave().selectedDifficulty = MapDiffuculty::Hard;
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("0"), 2);
    EXPECT_EQ(LevelProgressionSystem::GetLevelStars("1"), 0);
    EXPECT_EQ(LevelProgressionSystem::GetTotalStars(MapDiffuculty::Normal), 4);
}

} // namespace
} // namespace orsk
