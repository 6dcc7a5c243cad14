/*
 * Draws every kind of random value from the 64-bit steps of `RandomStream::Bits`. Each draw
 * advances the stream, so adding, removing or reordering calls changes all that follows for a
 * given seed. The two global streams have fixed seeds until an `Engine` replaces them.
 */
#include "engine/math/random.h"

#include "engine/base/per_run.h"

namespace orsk {
namespace {

constexpr std::uint32_t FloatSteps = 1 << 24;

Static<RandomStream> gameStream{RandomStream(0)};
Static<RandomStream> cosmeticStream{RandomStream(1)};

} // namespace

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits convert to float exactly. Dividing by the largest such number makes 1 reachable;
// `BelowOne` divides by one more.
float RandomStream::Value() { return float(Bits() >> 40) / (FloatSteps - 1); }

float RandomStream::BelowOne() { return float(Bits() >> 40) / FloatSteps; }

int RandomStream::Range(int low, int high) {
    if (low == high) {
        return low;
    }
    // Range(0, 3) picks from 0 to 2 and Range(3, 0) from 3 down to 1.
    return RangeInclusive(low, low < high ? high - 1 : high + 1);
}

int RandomStream::RangeInclusive(int low, int high) {
    const std::int64_t first = Min(low, high);
    // In 64 bits, since the full int range has 2^32 choices.
    const std::uint64_t choices = Max(low, high) - first + 1;
    return static_cast<int>(first + static_cast<std::int64_t>(Bits() % choices));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = BelowOne() * 2 * Pi;
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = BelowOne() * 2 * Pi;
    // Equal slices of height cover equal areas of a sphere, so an even height and angle give an
    // even spread.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string RandomStream::Hex(int digits) {
    std::string text(digits, '0');
    for (char& digit : text) {
        digit = "0123456789abcdef"[Bits() >> 60];
    }
    return text;
}

RandomStream& Random() { return *gameStream; }

RandomStream& CosmeticRandom() { return *cosmeticStream; }

} // namespace orsk
