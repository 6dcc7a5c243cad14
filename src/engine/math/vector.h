#pragma once

#include "engine/math/scalar.h"

// Y is up, forward is +z and right is +x. Angles are in degrees.

namespace orsk {

/// A point or direction on a plane: the interface's, or the ground's as x and z.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return SqrLength() > 1e-10f ? *this / Length() : Vec2{}; }
};

/// A point or direction in the world. y is up, x right and z forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vec3 Zero, One, Up, Down, Right, Forward;
    static constexpr Vec3 All(float value) { return {value, value, value}; }
    static constexpr Vec3 FromXY(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
    static constexpr Vec3 FromXZ(Vec2 v, float y = 0) { return {v.x, y, v.y}; }

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec2 XZ() const { return {x, z}; }
    constexpr Vec3 WithY(float height) const { return {x, height, z}; }

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const { return SqrLength() > 1e-10f ? *this / Length() : Vec3{}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr float SqrDistance(Vec3 a, Vec3 b) { return (a - b).SqrLength(); }
/// The distance along the ground, whatever the heights.
inline float FlatDistance(Vec3 a, Vec3 b) { return Distance(a.XZ(), b.XZ()); }

constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Steps towards `to` without passing it.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float Angle(Vec3 a, Vec3 b);
/// Turns `from` towards `to` by a share of the angle between them, and blends their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// A rotation. The default is none.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Rolls about z, pitches about x (positive looks down), then turns about y (positive turns right).
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    /// The rotation that points +z along `forward`; none for a zero vector.
    static Quat LookAlong(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);

    constexpr bool operator==(const Quat&) const = default;
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    /// The angles for `Euler`, each within -180 to 180.
    Vec3 EulerAngles() const;
};

float Angle(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float degrees);

/// A place, a rotation and a scale. Composing poses never shears.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One;

    constexpr Vec3 Apply(Vec3 local) const { return position + rotation * (scale * local); }
    /// An axis that is scaled to nothing maps to 0.
    Vec3 ApplyInverse(Vec3 point) const;
    constexpr Pose operator*(const Pose& local) const {
        return {Apply(local.position), rotation * local.rotation, scale * local.scale};
    }
    /// This pose as seen from `parent`.
    Pose RelativeTo(const Pose& parent) const;
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Extents() const { return Size() / 2; }
    constexpr void Include(Vec3 p) {
        min = {Min(min.x, p.x), Min(min.y, p.y), Min(min.z, p.z)};
        max = {Max(max.x, p.x), Max(max.y, p.y), Max(max.z, p.z)};
    }
};

/// A half-line from a point.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace orsk
