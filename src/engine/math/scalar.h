#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace orsk {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

template <class T> constexpr T Min(T a, std::type_identity_t<T> b) { return b < a ? b : a; }
template <class T> constexpr T Max(T a, std::type_identity_t<T> b) { return a < b ? b : a; }
// The first argument sets the type, and an integer there would silently truncate the second.
int Min(int, float) = delete;
int Max(int, float) = delete;

/// Unlike `std::clamp`, crossed bounds are allowed: the lower one is tested first.
template <class T> constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}
constexpr float MoveTowards(float from, float to, float step) {
    return to > from ? Min(from + step, to) : Max(from - step, to);
}

/// Wraps into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * Max(1.f, Max(std::abs(a), std::abs(b)));
}

/// Critically damped approach to `target`; `velocity` carries the motion from one frame to the next.
inline float SmoothDamp(float value, float target, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / Max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const float drift = (velocity + omega * (value - target)) * seconds;
    velocity = (velocity - omega * drift) * decay;
    return target + (value - target + drift) * decay;
}

// Conversions to int saturate, and turn NaN into 0.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int TruncateToInt(double value) {
    return value != value
               ? 0
               : static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
/// The nearest integer, ties to even.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

/// The size of a standard container as the int that game code counts with.
template <class Container> constexpr int Count(const Container& container) {
    return static_cast<int>(container.size());
}

} // namespace orsk
