/*
 * Draws a round mark on the ground in up to three layers: a wash in two bands, a stamped picture
 * and a rim that may be partial or dashed. Draw chooses the layers from the mark's fields, and
 * DrawArc turns each band of wash or rim into quads around the centre. Nothing is kept between
 * frames, since the turn is read from the real clock.
 */
#include "engine/effects/ground_mark.h"

namespace orsk {

void GroundMark::Draw(WorldList& list) const {
    const float reach = radius * std::abs(object.WorldScale().x);
    if (reach <= 0 || !list.Sees(Center(), reach)) {
        return;
    }
    // The remainder is taken before narrowing to float, so the turn stays smooth however large the
    // clock grows.
    const float turn = static_cast<float>(std::fmod(Time::PreciseRealNow() * spin, 360));
    if (fill > 0) {
        // The stronger outer wash is at most 2.5 wide: a reach of 10 puts the knee at 7.5, a reach
        // of 4 at 2.4.
        const float knee = Max(reach * 0.6f, reach - 2.5f);
        DrawArc(list, {0, knee}, {fill * 0.35f, fill * 0.45f}, 0, 360, Stamp::Solid);
        DrawArc(list, {knee, reach}, {fill * 0.45f, fill * 1.2f}, 0, 360, Stamp::Solid);
    }
    if (stamp) {
        const Quat rotation = Quat::AngleAxis(turn, Vec3::Up);
        list.AddStamp(*stamp, Center(), rotation * Vec3::Right * reach, rotation * Vec3::Forward * reach, {color, glow},
                      WorldList::GroundOrder + sortOrder);
    }
    if (rim > 0) {
        const float end = 360 * Clamp01(progress);
        // Without dashes one period spans the circle; 8 dashes give periods of 45 degrees, each
        // drawn for 27.9.
        const float period = 360 / float(Max(dashes, 1));
        for (int dash = 0; period * float(dash) < end; ++dash) {
            const float from = period * float(dash);
            const float to = Min(from + period * (dashes > 0 ? 0.62f : 1), end);
            DrawArc(list, {Max(reach - rim * 0.75f, 0), reach + rim * 0.75f}, {1, 1}, turn + from, turn + to,
                    Stamp::Beam);
        }
    }
}

void GroundMark::DrawArc(WorldList& list, Vec2 radii, Vec2 alphas, float from, float to, Stamp profile) const {
    const Ink inner{color.WithAlpha(color.a * Clamp01(alphas.x)), glow};
    const Ink outer{color.WithAlpha(color.a * Clamp01(alphas.y)), glow};
    const Vec3 center = Center();
    const int steps = Max(CeilToInt((to - from) / (list.quality == 0 ? 10.f : 5.f)), 1);
    const auto spoke = [&](int step) {
        const float bearing = Radians(Lerp(from, to, float(step) / float(steps)));
        // Bearing 0 points along +z and 90 along +x.
        return Vec3{std::sin(bearing), 0, std::cos(bearing)};
    };
    for (int step = 0; step < steps; ++step) {
        const Vec3 a = spoke(step);
        const Vec3 b = spoke(step + 1);
        list.quads.push_back({{{{center + a * radii.x, {0, 0.5f}, inner},
                                {center + a * radii.y, {1, 0.5f}, outer},
                                {center + b * radii.y, {1, 0.5f}, outer},
                                {center + b * radii.x, {0, 0.5f}, inner}}},
                              profile,
                              WorldList::GroundOrder + sortOrder});
    }
}

} // namespace orsk
