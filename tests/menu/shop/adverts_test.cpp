/*
 * Runs the rewarded advert button against a scripted service, so a test decides when each
 * start-up, load and showing is answered. Showing an advert freezes time and turns the screen to
 * portrait; its end must undo both and call exactly one of the two callbacks. The last test takes
 * away shops, service and wallet in turn and expects a log entry instead of a crash.
 */
#include "core/instances/owned_instances.h"
#include "core/upgrades/upgrade_service.h"
#include "menu/adverts/rewarded_ads.h"
#include "menu/quests/quest_panel.h"
#include "services/device/screen_rotation.h"
#include "services/services.h"
#include "support/save_test.h"

namespace orsk {

namespace {

/// A service whose answers the test gives.
class ScriptedAdverts final : public RewardedAdverts {
public:
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initializing.HasArrived(); }
    Answer<> Initialize(const std::string& /*gameId*/, bool /*testMode*/) override { return initializing; }
    // Each call adds a pending answer, so back() is the latest request and size() the number made.
    // The tests rely on the returned copy sharing its state with the stored one, or Deliver would
    // not reach the game.
    Answer<> Load(const std::string& /*placement*/) override { return loads.emplace_back(); }
    Answer<AdvertOutcome> Show(const std::string& /*placement*/) override { return shows.emplace_back(); }

    Answer<> initializing;
    std::vector<Answer<>> loads;
    std::vector<Answer<AdvertOutcome>> shows;
};

class AdvertTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The service has to be in place before the advert objects are built. The start-up answer
        // then leads to the first load, which the tests answer through loads.back().
        Services().Provide<RewardedAdverts>(service);
        BuildAdverts(NewObject("Systems"));
        service->initializing.Deliver(Done());
    }

    void Show() {
        RewardedAdsButton::Instance()->ShowAd(RewardedAdTarget::Chest, [this] { ++paid; }, [this] { ++failed; });
    }

    void LoadAndShow() {
        service->loads.back().Deliver(Done());
        Show();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Services().Rotation().orientation, ScreenOrientation::Portrait);
    }

    const std::shared_ptr<ScriptedAdverts> service = std::make_shared<ScriptedAdverts>();
    int paid = 0;
    int failed = 0;
};

TEST_F(AdvertTest, OnlyAFinishedOnePaysAndEveryEndingResumesTheGame) {
    using enum AdvertOutcome;
    // Completed comes last because paid must still be 0 at the start of each round.
    for (const Result<AdvertOutcome>& ending : {Result(Skipped), {Unknown}, {Failure{"lost"}}, {Completed}}) {
        EXPECT_EQ(paid, 0);
        LoadAndShow();
        service->OnStarted("Rewarded_Android");
        // Three seconds exceed the roughly two that an advert has to begin, so OnStarted must have
        // lifted that limit. The press that follows must neither open a second advert nor count as
        // a failure.
        Advance(3);
        Show();
        service->shows.back().Deliver(ending);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Services().Rotation().orientation, ScreenOrientation::LandscapeLeft);
    }
    EXPECT_EQ(service->shows.size(), 4u);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 3);
}

TEST_F(AdvertTest, OneThatDoesNotStartTimesOutAndItsLateAnswerPaysNothing) {
    LoadAndShow();
    Advance(2.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(failed, 1);

    LoadAndShow();
    // front() is the advert given up above. Its answer arrives while the second one is showing and
    // must not be credited to it.
    service->shows.front().Deliver(AdvertOutcome::Completed);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdvertTest, AFailedLoadIsRepeatedAtTheNextPress) {
    service->loads.back().Deliver(Failure{"no fill"});
    Show();
    // With nothing loaded the press fails at once, leaves time running and asks for a new load.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_EQ(service->loads.size(), 2u);
    LoadAndShow();
}

TEST_F(AdvertTest, WhatTheSceneLacksIsLoggedAndTheGameGoesOn) {
    // An advert watched for a mini-shop that is not there counts against the day's adverts, and pays nothing.
    AllowError("has no gold shop");
    AllowError("has no energy shop");
    const int gold = Held("Gold");
    // Pairs each target with a pointer to its counter in the save, so one body covers both.
    for (const auto& [target, used] : {std::pair{RewardedAdTarget::Gold, &PlayerSaveData::goldRewardedAdUsed},
                                       {RewardedAdTarget::Energy, &PlayerSaveData::energyRewardedAdUsed}}) {
        service->loads.back().Deliver(Done());
        RewardedAdsButton::Instance()->ShowAd(target);
        service->shows.back().Deliver(AdvertOutcome::Completed);
        EXPECT_EQ(PlayerSave().*used, 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_TRUE(WasLogged("The scene has no gold shop"));
    EXPECT_TRUE(WasLogged("The scene has no energy shop"));
    Relaunch();
    EXPECT_EQ(PlayerSave().goldRewardedAdUsed, 1);
    EXPECT_EQ(PlayerSave().energyRewardedAdUsed, 1);
    EXPECT_EQ(Held("Gold"), gold);

    // The relaunched game has no advert service.
    QuestItemUIView::OnWatchAdClicked();
    EXPECT_TRUE(WasLogged("[QuestItemUIView] RewardedAdsButton.Instance is null!"));

    AllowError("There is no wallet");
    const std::string archer = OwnedInstances(EntityType::Tower).front()->InstanceID;
    ResourceManager::Instance()->object.Destroy();
    // Gives the destroyed wallet a frame to disappear.
    Step();
    EXPECT_FALSE(UpgradeService().CanUpgrade(archer, EntityType::Tower));
    // Without a wallet the upgrade counts as unaffordable, and the tower keeps its level.
    EXPECT_EQ(UpgradeService().TryUpgradeInstance(archer, EntityType::Tower), UpgradeResult::InsufficientResources);
    EXPECT_EQ(FindOwnedInstance(archer, EntityType::Tower)->Level, 1);
    EXPECT_TRUE(WasLogged("[UpgradeService] There is no wallet to pay for an upgrade."));
}

} // namespace

} // namespace orsk
