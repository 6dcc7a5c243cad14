#include "menu/adverts/rewarded_ads.h"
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
    for (const Result<AdvertOutcome>& ending : {Result(Skipped), {Unknown}, {Failure{"lost"}}, {Completed}}) {
        EXPECT_EQ(paid, 0);
        LoadAndShow();
        service->OnStarted("Rewarded_Android");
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
    service->shows.front().Deliver(AdvertOutcome::Completed);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdvertTest, AFailedLoadIsRepeatedAtTheNextPress) {
    service->loads.back().Deliver(Failure{"no fill"});
    Show();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_EQ(service->loads.size(), 2u);
    LoadAndShow();
}

} // namespace

} // namespace orsk
