/*
 * Runs the game's own advert from loading to its outcome. Requests and answers wait in a queue
 * that `Step` empties in order, so no caller is answered within its own call. `Begin` opens the
 * advert, `Step` counts it down, and `Close` settles the outcome.
 */
#include "services/device/house_adverts.h"

#include "engine/math/scalar.h"
#include "engine/time/time.h"

namespace orsk {

Answer<> HouseAdverts::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
    const Answer<> answer;
    Later([this, answer] {
        initialized = true;
        answer.Deliver(Done());
    });
    return answer;
}

Answer<> HouseAdverts::Load(const std::string& placement) {
    const Answer<> answer;
    Later([this, placement, answer] {
        // Tested when the call runs, so a `Load` asked for right after `Initialize` in the same
        // frame succeeds.
        if (initialized) {
            loaded.push_back(placement);
            answer.Deliver(Done());
        } else {
            answer.Deliver(Failure{"the advert service is not initialised"});
        }
    });
    return answer;
}

Answer<AdvertOutcome> HouseAdverts::Show(const std::string& placement) {
    const Answer<AdvertOutcome> answer;
    Later([this, placement, answer] { Begin(placement, answer); });
    return answer;
}

void HouseAdverts::Begin(const std::string& placement, const Answer<AdvertOutcome>& answer) {
    if (showing) {
        answer.Deliver(Failure{"an advert is already showing"});
    } else if (std::erase(loaded, placement) == 0) {
        answer.Deliver(Failure{"no advert is loaded"});
    } else if (OnOpened.IsEmpty()) {
        answer.Deliver(Failure{"there is no screen to show it on"});
    } else {
        // Set before the events, so that a screen opening on them reads a full countdown.
        showing = answer;
        secondsLeft = DurationSeconds;
        OnOpened();
        OnStarted(placement);
    }
}

void HouseAdverts::Close() {
    // Emptied first, so a second `Close`, even from a handler of `OnClosed`, does nothing.
    if (const auto answer = std::exchange(showing, std::nullopt)) {
        const AdvertOutcome outcome = IsWatched() ? AdvertOutcome::Completed : AdvertOutcome::Skipped;
        ++timesShown;
        OnClosed();
        Later([answer, outcome] { answer->Deliver(outcome); });
    }
}

void HouseAdverts::Step() {
    if (showing) {
        secondsLeft = Max(secondsLeft - Time::RealDelta(), 0.f);
        // The screen went with its scene, and nobody is left to press its button.
        if (OnOpened.IsEmpty()) {
            Close();
        }
    }
    // A call queued in frame 100 runs in frame 101 at the earliest. Calls added by these calls
    // carry the current frame, which ends the loop.
    while (!callsByFrame.empty() && callsByFrame.front().first < Time::Frame()) {
        // Taken out before it runs, because it may add to the vector and move its elements.
        const std::function<void()> call = std::move(callsByFrame.front().second);
        callsByFrame.erase(callsByFrame.begin());
        call();
    }
}

void HouseAdverts::Later(std::function<void()> call) { callsByFrame.emplace_back(Time::Frame(), std::move(call)); }

} // namespace orsk
