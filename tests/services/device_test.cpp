/*
 * Tests the services that stay on the device: the analytics file, scheduled notifications, web
 * links and house adverts. Each is driven through its public calls, and the outcome is read from
 * files, a restarted engine or a listener. Adverts need initialising, then loading, then a
 * subscribed screen before they can be shown.
 */
#include "engine/data/files.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "services/device/analytics.h"
#include "services/device/house_adverts.h"
#include "services/device/links.h"
#include "services/device/local_notifications.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, AnalyticsAreLinesInAFileThatStaysWithinItsLimit) {
    const std::string path = DataPath("events.jsonl");
    AnalyticsInFile(path)->Resource(ResourceFlow::Sink, "Gold", 5, "resource_spend", "runtime");
    EXPECT_EQ(ReadFile(path), R"({"time":"2030-01-01T12:00:00.0000000Z","kind":"Resource","name":"Gold","value":5,)"
                              R"("flow":"Sink","itemType":"resource_spend","itemId":"runtime"})"
                              "\n");

    // A new writer is made for each event, so the limit has to be kept from the file's size on
    // disk and not from a count in memory. Older lines move to the ".old" file, which keeps to the
    // same limit, and the newest stay in the main one.
    for (int i = 0; i < 100; ++i) {
        AnalyticsInFile(path, 1000)->Design(Format("Event:{0}", i));
    }
    EXPECT_LE(ReadFile(path)->size(), 1000U);
    EXPECT_LE(ReadFile(path + ".old")->size(), 1000U);
    EXPECT_TRUE(Contains(*ReadFile(path), "Event:99"));

    // A file that cannot be written costs the events and a log entry, but does not stop the
    // caller.
    AnalyticsInFile(DataPath("no/such/folder"))->Design("Lost");
    EXPECT_TRUE(WasLogged("events are being dropped"));
}

TEST_F(DeviceTest, NotificationsAreReplacedCancelledAndKeptOverARestart) {
    ASSERT_TRUE(Services().Notifications().Schedule("energy", "Soon", "", 10));
    // The same id replaces the earlier entry, so "Full" at 90 seconds is what remains after the
    // restart.
    ASSERT_TRUE(Services().Notifications().Schedule("energy", "Full", "Come back", 90));
    ASSERT_TRUE(Services().Notifications().Schedule("summon", "Free", "", 5));
    Services().Notifications().Cancel("summon");

    RestartEngine();
    EXPECT_FALSE(Services().Notifications().Find("summon"));
    EXPECT_EQ(Services().Notifications().Find("energy")->title, "Full");
    EXPECT_EQ(Services().Notifications().Find("energy")->dueUtc, Clock::UtcNow().AddSeconds(90));
    EXPECT_FALSE(NotificationsInFile(DataPath("no/such/folder"))->Schedule("energy", "", "", 1));
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Services().Browser().OnOpen.Add(*this, [&](const std::string& link) { opened.push_back(link); });
    for (const char* link : {"https://example.org/a?b=c&d", "HTTP://example.org", "", "http://", "file:///etc/passwd",
                             "--x=http://a", "https://a b", "https://a\n", "https://`id`", "http:///etc"}) {
        Services().Browser().Open(link);
    }
    EXPECT_EQ(Join(opened, " "), "https://example.org/a?b=c&d HTTP://example.org");
}

TEST_F(DeviceTest, AnAdvertPaysOnlyWhenWatchedToItsEndInRealTime) {
    HouseAdverts& adverts = Services().HouseAdvert();
    // Adverts are shown only while something listens to OnOpened. This object stands for that
    // screen, and destroying it ends the subscription.
    auto screen = std::make_unique<Referable>();
    adverts.OnOpened.Add(*screen, [] {});
    const auto show = [&] {
        adverts.Load("Rewarded");
        const Answer<AdvertOutcome> outcome = adverts.Show("Rewarded");
        Step();
        return outcome;
    };
    EXPECT_FALSE(show().Get()) << "not initialised";
    adverts.Initialize("game", true);
    // With the time scale at 0, the countdown can only finish in real time.
    Time::SetScale(0);

    // The two times lie just either side of the point at which an advert counts as watched.
    for (const auto& [seconds, expected] :
         {std::pair{4.9f, AdvertOutcome::Skipped}, {5.1f, AdvertOutcome::Completed}}) {
        const Answer<AdvertOutcome> outcome = show();
        EXPECT_TRUE(adverts.IsShowing());
        EXPECT_FALSE(show().Get()) << "one at a time";
        Advance(seconds);
        adverts.Close();
        // A second close must not change the outcome.
        adverts.Close();
        Step();
        EXPECT_EQ(*outcome.Get(), expected);
    }

    const Answer<AdvertOutcome> abandoned = show();
    // Losing the screen in the middle of an advert still answers the caller, as a skip, so nobody
    // is left waiting.
    screen.reset();
    Step(2);
    EXPECT_EQ(*abandoned.Get(), AdvertOutcome::Skipped);
    EXPECT_FALSE(show().Get()) << "no screen";
}

} // namespace
} // namespace orsk
