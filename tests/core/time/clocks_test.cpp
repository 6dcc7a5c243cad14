/*
 * Checks the two kinds of time in the game: the scaled time that pausing and timed objects follow,
 * and the wall clock that sets the hours of the awards. The speed tests move time with Step and
 * Advance, while the award tests set the clock directly and then advance so that the timer can
 * notice.
 */
#include "core/lifetime/coroutine_runner.h"
#include "core/lifetime/timed_removal.h"
#include "core/time/global_timer_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "support/save_test.h"

namespace orsk {
namespace {

using GameSpeedTest = EngineTest;
using RefreshClockTest = SaveTest;

/// Pauses as it starts, as the opening hand of cards does.
class OpeningHand final : public Component {
    void Started() override { TimeScaleManager::Instance()->PauseGame(); }
};

TEST_F(GameSpeedTest, AnOpeningLevelResumesAtItsOwnPaceWhateverStartsFirst) {
    Scenes::Add("Level_1", [] {
        // The cards are created ahead of the level's own manager, so the pause may be asked for
        // before that manager has started. Its start must then not set time going again.
        NewObject("Cards").Add<OpeningHand>();
        NewObject("Speed").Add<TimeScaleManager>();
    });
    Scenes::Load("Level_1");
    Step(2);
    EXPECT_EQ(Time::Scale(), 0);
    TimeScaleManager::Instance()->ResumeGame();
    // Resuming returns to the pace of the level, 1.5, and not to the plain 1.
    EXPECT_EQ(Time::Scale(), 1.5f);

    NewObject("Sandbox").Add<TimeController>();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameSpeedTest, TimedObjectsGoOnGameTime) {
    const Ref brief = NewObject("Brief").Add<DestroyAfterDuration>();
    const Ref hidden = NewObject("Hidden").Add<DisableAfterDuration>();
    const Ref lasting = NewObject("Lasting").Add<Destroy>();
    Time::SetScale(0.5f);
    // At half speed 1.8 seconds are 0.9 of game time, and the 0.4 that follow bring it to 1.1. The
    // first two objects run out between the two.
    Advance(1.8f);
    EXPECT_TRUE(brief && hidden->object.IsActive());
    Advance(0.4f);
    EXPECT_TRUE(!brief && !hidden->object.IsActive() && lasting);
    Advance(4);
    EXPECT_FALSE(lasting);
    EXPECT_EQ(CoroutineRunner::Instance(), CoroutineRunner::Instance());
}

TEST_F(RefreshClockTest, TheNextAwardIsOnAClockThreeHoursAheadOfUtc) {
    // Awards fall at 6, 12 and 24 hours on the clock that is three hours ahead, thus at 3, 9 and
    // 21 UTC. A time exactly on an award, such as 03:00, already gives the next one, and 22:30
    // rolls over to the next day.
    const std::pair<DateTime, DateTime> cases[] = {{{2030, 1, 1, 2, 59, 59}, {2030, 1, 1, 3}},
                                                   {{2030, 1, 1, 3}, {2030, 1, 1, 9}},
                                                   {{2030, 1, 1, 16}, {2030, 1, 1, 21}},
                                                   {{2030, 1, 1, 22, 30}, {2030, 1, 2, 3}}};
    for (const auto& [now, next] : cases) {
        Clock::Set(now);
        EXPECT_EQ(GlobalTimerManager::Ensure().GetNextAwardTimeUTC().ToString(), next.ToString());
    }
}

TEST_F(RefreshClockTest, AnHourIsAnnouncedOnceAndOnlyAfterStartUp) {
    int awards = 0;
    GlobalTimerManager::OnAwardReady.Add(*this, [&] { ++awards; });
    GlobalTimerManager& timer = GlobalTimerManager::Ensure();
    timer.countdownText = AddWidget<Label>(NewCanvas("Canvas").object, "Countdown");
    MetaSaveManager::Instance()->gameInitialized = false;
    Clock::Set({2030, 1, 1, 3, 55, 57});
    timer.Innit();
    // From 03:55:57 to the award at 09:00 is 5 hours, 4 minutes and 3 seconds.
    EXPECT_EQ(timer.countdownText->Text(), "Next reward in :  05:04:03");

    // The clock is now at 09:55:57, past the award at 09:00, but gameInitialized is still false
    // and holds the announcement back.
    Clock::Move(TimeSpan::FromHours(6));
    Advance(2);
    EXPECT_EQ(awards, 0);
    // The timer has to go on working after its label is destroyed.
    timer.countdownText->object.Destroy();
    timer.Innit();
    MetaSaveManager::Instance()->gameInitialized = true;
    Advance(2);
    EXPECT_EQ(awards, 1);
}

} // namespace
} // namespace orsk
