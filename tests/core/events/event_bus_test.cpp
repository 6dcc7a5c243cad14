/*
 * Checks how the event bus keeps a notice that was published before anyone listened, who receives
 * it, and what makes a key forget its past.
 */
#include "core/events/event_bus.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class EventBusTest : public EngineTest {
public:
    void Hear() { ++heard; }
    void HearOnce() {
        Hear();
        EventBus::ForceClearKey("A");
    }

    int heard = 0;
};

TEST_F(EventBusTest, AnEarlyNoticeReachesOnlyTheFirstListener) {
    EventBus::Publish("A");
    EventBus::Publish("A");
    EventBus::Subscribe("A", *this, &EventBusTest::Hear);
    // The two early notices arrive as one, and this second subscription gets none. It does count
    // as a subscription of its own, as one remains after a single Unsubscribe.
    EventBus::Subscribe("A", *this, &EventBusTest::Hear);
    EXPECT_EQ(heard, 1);
    EventBus::Unsubscribe("A", *this, &EventBusTest::Hear);
    EventBus::Publish("A");
    EXPECT_EQ(heard, 2);
}

TEST_F(EventBusTest, ANoticeIsLostOnceTheListenersHaveGoneUntilTheKeyIsCleared) {
    {
        Referable shortLived;
        EventBus::Subscribe("A", shortLived, [this] { Hear(); });
    }
    EventBus::Publish("A");
    EventBus::Subscribe("A", *this, &EventBusTest::HearOnce);
    EXPECT_EQ(heard, 0);
    EventBus::Publish("A");
    // The first notice was heard and its handler cleared the key, so this one finds no listener
    // and waits for the next subscription.
    EventBus::Publish("A");
    EventBus::Subscribe("A", *this, &EventBusTest::HearOnce);
    EXPECT_EQ(heard, 2);

    EventBus::Publish("A");
    EventBus::Clear();
    EventBus::Subscribe("A", *this, &EventBusTest::Hear);
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace orsk
