/*
 * Checks rounding, rotations and random ranges at their edge cases.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

namespace orsk {
namespace {

TEST(MathTest, RoundingTiesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(57.5f), 58);
    EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
}

TEST(MathTest, RotationsRoundTrip) {
    RandomStream random(3);
    for (int i = 0; i < 200; ++i) {
        const Vec3 direction = random.OnUnitSphere();
        const Quat look = Quat::LookAlong(direction);
        EXPECT_LT(Distance(look * Vec3::Forward, direction), 1e-4f);
        const Quat rolled = look * Quat::Euler(0, 0, random.Range(-180.f, 180.f));
        // Different Euler angles can give the same rotation, so the rotations are compared and not
        // the angles.
        EXPECT_LT(Angle(Quat::Euler(rolled.EulerAngles()), rolled), 0.2f);
    }
    // Opposite directions have no single arc between them; a halfway point at 90 degrees is right
    // on whichever arc is taken.
    EXPECT_NEAR(Angle(Slerp(Vec3::Right, -Vec3::Right, 0.5f), Vec3::Right), 90, 1e-3f);
}

TEST(MathTest, RandomRangesTakeAnyBounds) {
    RandomStream random(1);
    // The second bound is left out, whether it is the larger or the smaller, unless both are the
    // same.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 5), 4);
    EXPECT_EQ(random.Range(5, 4), 5);
    // This range holds 2^32 values, a count that does not fit in 32 bits.
    random.RangeInclusive(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());

    const std::vector<float> weights{0, 2, 0};
    EXPECT_EQ(random.PickWeighted(weights, [](float weight) { return weight; }), &weights[1]);
    EXPECT_EQ(random.PickWeighted(weights, [](float) { return 0.f; }), nullptr);
}

} // namespace
} // namespace orsk
