#pragma once

#include <cstdint>

namespace orsk {

/// Frame timing. Game time follows the time scale and real time does not; both count from launch, across scenes.
class Time {
public:
    /// The length of this frame in game seconds: 0 while paused.
    static float Delta() { return state.delta; }
    static float RealDelta() { return state.realDelta; }
    static float Now() { return static_cast<float>(state.now); }
    static float RealNow() { return static_cast<float>(state.realNow); }
    /// For deadlines that must stay exact in a long session.
    static double PreciseNow() { return state.now; }
    static double PreciseRealNow() { return state.realNow; }
    static std::int64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct State {
        float delta;
        float realDelta;
        double now;
        double realNow;
        std::int64_t frame;
        float scale;
    };
    static constexpr State AtLaunch{0, 0, 0, 0, 0, 1};

    static void Advance(float realSeconds) {
        state.realDelta = realSeconds;
        state.delta = realSeconds * state.scale;
        state.realNow += state.realDelta;
        state.now += state.delta;
        ++state.frame;
    }

    static inline State state = AtLaunch;
};

} // namespace orsk
