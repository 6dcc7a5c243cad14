/*
 * Draws lines through points as smooth or crackling ribbons, and the streak behind a moving
 * object. Polyline places its points anew for each draw, while MotionTrail gathers them in
 * LateUpdate and drops the expired ones.
 */
#include "engine/effects/lines.h"

namespace orsk {
namespace {

constexpr double CracklesPerSecond = 18;
constexpr float UsualFrameRate = 60;

Routine FadeAway(Ref<Polyline> line, float seconds) {
    const float width = line->style.width;
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        // The square root holds the width up until late: with a quarter of the time left, half the
        // width remains.
        line->style.width = width * std::sqrt(left / seconds);
        co_await NextFrame();
    }
    line->object.Destroy();
}

} // namespace

void Polyline::Draw(WorldList& list) const {
    placed.clear();
    for (const Vec3 point : points) {
        placed.push_back(worldSpace ? point : object.WorldPose().Apply(point));
    }
    if (jag > 0) {
        // The seed changes 18 times a second, so a shape holds for a few frames; the slot keeps
        // neighbouring lines from crackling alike.
        const auto crackle = static_cast<std::uint64_t>(Time::PreciseNow() * CracklesPerSecond);
        DrawLightning(list, placed, style, colors, jag, crackle + std::uint64_t{Identity().slot} * 977);
    } else {
        DrawRibbon(list, placed, style, colors);
    }
}

MotionTrail::MotionTrail(Color color, float width, float seconds)
    : lifetime(seconds), style{.width = width, .taper = 0.15f, .glow = 0.1f}, colors{color, color.WithAlpha(0)} {
    // Room for the usual frame rate: 0.25 seconds reserve 15 + 2 = 17 points.
    const int frames = CeilToInt(seconds * UsualFrameRate) + 2;
    points.reserve(frames);
    times.reserve(frames);
}

void MotionTrail::LateUpdate() {
    const double now = Time::PreciseNow();
    while (!times.empty() && times.back() < now - lifetime) {
        times.pop_back();
        points.pop_back();
    }
    // An object at rest adds no points, so its streak shortens as the old ones expire.
    if (emitting && (points.empty() || points.front() != Position())) {
        points.insert(points.begin(), Position());
        times.insert(times.begin(), now);
    }
}

void MotionTrail::Draw(WorldList& list) const { DrawRibbon(list, points, style, colors); }

void SpawnLightning(Vec3 from, Vec3 to, Color color, float width, float seconds) {
    Polyline& line = NewObject("Lightning", from).Add<Polyline>();
    line.points = {from, to};
    line.colors = {color};
    line.style.width = width;
    line.jag = 0.7f;
    line.Run(FadeAway(line, seconds));
}

} // namespace orsk
