/*
 * Rotation and pose arithmetic, with care for the inputs that have no single answer: zero vectors,
 * parallel or opposite directions, and views straight up or down. Angles go in and out in degrees.
 * `TurningAxis` and `AngleAxis` are the base of the vector `Slerp` and of `FromTo`, which
 * `LookAlong` falls back on.
 */
#include "engine/math/vector.h"

namespace orsk {
namespace {

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Vec3 AnyPerpendicular(Vec3 v) {
    // Near the vertical, a cross product with `Up` would almost vanish, so `Right` takes its
    // place.
    return Cross(v, std::abs(v.Normalized().y) < 0.99f ? Vec3::Up : Vec3::Right).Normalized();
}

Vec3 TurningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    // Opposite vectors have no cross product to turn about, yet a half turn needs an axis.
    return axis == Vec3::Zero ? AnyPerpendicular(from) : axis;
}

Vec3 SafeDivide(Vec3 v, Vec3 by) {
    return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
}

} // namespace

// Needs no unit vectors, as their lengths scale both arguments alike, and stays accurate near 0
// and 180.
float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b))); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (from.Normalized() == Vec3::Zero || to.Normalized() == Vec3::Zero) {
        return Lerp(from, to, t);
    }
    const Quat turn = Quat::AngleAxis(Angle(from, to) * Clamp01(t), TurningAxis(from, to));
    // Direction and length change separately: from length 2 to length 4 at 90 degrees, halfway is
    // length 3 at 45 degrees.
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = Radians(degrees) / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    // Applied from right to left: first about `Forward`, then `Right`, then `Up`. `EulerAngles`
    // relies on this order.
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::LookAlong(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero) {
        return {};
    }
    Vec3 r = Cross(up, f).Normalized();
    if (r == Vec3::Zero) {
        return FromTo(Vec3::Forward, f);
    }
    const Vec3 u = Cross(f, r);

    // From the basis, by way of whichever component is largest.
    if (const float trace = r.x + u.y + f.z; trace > 0) {
        return Quat{u.z - f.y, f.x - r.z, r.y - u.x, 1 + trace}.Normalized();
    }
    if (r.x >= u.y && r.x >= f.z) {
        return Quat{1 + r.x - u.y - f.z, r.y + u.x, r.z + f.x, u.z - f.y}.Normalized();
    }
    if (u.y > f.z) {
        return Quat{r.y + u.x, 1 + u.y - r.x - f.z, u.z + f.y, f.x - r.z}.Normalized();
    }
    return Quat{r.z + f.x, u.z + f.y, 1 + f.z - r.x - u.y, r.y - u.x}.Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Vec3 Quat::EulerAngles() const {
    const Vec3 forward = *this * Vec3::Forward;
    const Vec3 right = *this * Vec3::Right;
    const float pitch = Degrees(std::atan2(-forward.y, forward.XZ().Length()));
    // Looking straight up or down, yaw and roll turn about the same line, so all of it is given to
    // yaw.
    if (std::abs(forward.y) > 0.999999f) {
        return {pitch, Degrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(right.y, (*this * Vec3::Up).y))};
}

// A quaternion and its negative are the same rotation, hence the absolute value. `Min` keeps
// rounding from pushing `acos` out of its domain.
float Angle(Quat a, Quat b) { return Degrees(2 * std::acos(Min(std::abs(Dot(a, b)), 1))); }

Quat Slerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    const float cosine = Dot(from, to);
    float a = 1 - t;
    float b = t;
    // Nearly equal rotations keep the linear weights, because both sines would shrink towards 0.
    if (std::abs(cosine) < 0.995f) {
        const float angle = std::acos(std::abs(cosine));
        a = std::sin(a * angle);
        b = std::sin(b * angle);
    }
    // Flips `to` when it lies on the far side, so that the turn takes the shorter way.
    b = std::copysign(b, cosine);
    return Quat{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b}
        .Normalized();
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, `t` is a third. Equal rotations return early, before a
    // division by 0.
    return angle <= degrees ? to : Slerp(from, to, degrees / angle);
}

// Undoes position, then rotation, then scale. An axis with scale 0 gives 0.
Vec3 Pose::ApplyInverse(Vec3 point) const { return SafeDivide(rotation.Inverse() * (point - position), scale); }

Pose Pose::RelativeTo(const Pose& parent) const {
    return {parent.ApplyInverse(position), parent.rotation.Inverse() * rotation, SafeDivide(scale, parent.scale)};
}

} // namespace orsk
