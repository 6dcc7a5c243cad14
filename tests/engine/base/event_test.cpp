/*
 * Checks which handlers an Event runs and when it drops them: by Remove or Clear, with their
 * owner, or when the engine restarts.
 */
#include "support/engine_test.h"

namespace orsk {
namespace {

using EventTest = EngineTest;

struct Listener final : Component {
    std::string heard;
    void A() { heard += 'a'; }
    void B(int value) { heard += Format("b{0}", value); }
};

TEST_F(EventTest, DuplicatesCountTwiceAndRemovalTakesTheLast) {
    Listener& listener = NewObject("Listener").Add<Listener>();
    Event<int> event;
    event.Add(listener, &Listener::A);
    event.Add(listener, &Listener::B);
    event.Add(listener, &Listener::A);
    // B is already there, so this adds nothing: the first call gives ab1a, and once the last A is
    // gone the second gives ab2.
    event.AddOnce(listener, &Listener::B);
    event(1);
    event.Remove(listener, &Listener::A);
    event(2);
    EXPECT_EQ(listener.heard, "ab1aab2");
}

TEST_F(EventTest, AHandlerMayClearOrDestroyItsOwnEvent) {
    auto event = std::make_unique<Event<>>();
    std::string heard;
    // The closure reads its own text after the event is gone, so the call must keep its closures
    // alive. Handlers present at the start still run, hence the y, and the one added midway does
    // not.
    event->Add(*this, [&, text = std::string(100, 'x')] {
        event->Clear();
        event->Add(*this, [&] { heard += "never"; });
        event.reset();
        heard += text.substr(0, 1);
    });
    event->Add(*this, [&] { heard += 'y'; });
    (*event)();
    EXPECT_EQ(heard, "xy");
}

TEST_F(EventTest, HandlersRunOnHiddenOwnersAndDieWithThem) {
    Listener& listener = NewObject("Listener").Add<Listener>();
    Event<int> event;
    int calls = 0;
    event.Add(listener, [&] { ++calls; });
    listener.object.SetActive(false);
    event(0);
    listener.object.Destroy();
    Step();
    event(0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(EventTest, StaticsEndWithTheRun) {
    static StaticEvent<> event;
    static Static<int> number{7};
    event.Add(*this, [] {});
    number = 8;
    Time::SetScale(0);
    // Both statics live on as objects, so it is the restart that must empty the event and put
    // number back to 7.
    RestartEngine();
    EXPECT_TRUE(event.IsEmpty());
    EXPECT_EQ(*number, 7);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace orsk
