/*
 * Builds closed solids as stacks of rings and turns them into triangles. Box, Lathe and Extrusion
 * lay out the rings, and the other shapes reuse those by tapering or scaling them. Triangles joins
 * corners of equal index in neighbouring rings, so all rings of a solid need the same number of
 * corners, even where some coincide. Facets that collapse are dropped only when triangles are
 * made, and the winding is settled last.
 */
#include "engine/models/solid.h"

#include <algorithm>

namespace orsk {
namespace {

using Triangle = Solid::Triangle;

// The length is twice the triangle's area, which serves both as a test for flatness and as a
// weight when normals are summed.
Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a); }

void AddUnlessFlat(std::vector<Triangle>& triangles, Vec3 a, Vec3 b, Vec3 c) {
    // The limit is on the square of twice the area, so triangles below about 5e-7 in area are left
    // out. Coinciding corners produce these, as at the poles of a sphere.
    if (AreaNormal(a, b, c).SqrLength() > 1e-12f) {
        triangles.push_back({a, b, c});
    }
}

/// Fills a flat ring by cutting off one corner after another, so that the ring need not be convex.
void AddLid(std::vector<Triangle>& triangles, std::vector<Vec3> ring) {
    // Only neighbours that are equal merge. A box ring without a cut goes from 8 corners to 4, and
    // a sphere's pole shrinks to a single corner, which gives no lid.
    ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
    Vec3 normal;
    for (int index = 2; index < Count(ring); ++index) {
        // In a ring with dents some of these triangles point the other way, but the sum still
        // follows the ring as a whole, whichever way round it runs.
        normal += AreaNormal(ring[0], ring[index - 1], ring[index]);
    }
    const auto turnsInward = [&](Vec3 a, Vec3 b, Vec3 c) { return Dot(AreaNormal(a, b, c), normal) >= 0; };
    // `misses` counts the corners passed over since the last cut. A full round without one ends
    // the loop, so a ring that crosses itself cannot keep it running.
    for (int index = 0, misses = 0; Count(ring) >= 3 && misses < Count(ring); index %= Count(ring)) {
        const Vec3 a = ring[(index + Count(ring) - 1) % Count(ring)];
        const Vec3 b = ring[index];
        const Vec3 c = ring[(index + 1) % Count(ring)];
        const auto isInside = [&](Vec3 p) {
            return p != a && p != b && p != c && turnsInward(a, b, p) && turnsInward(b, c, p) && turnsInward(c, a, p);
        };
        // A corner may go only if it does not bend into the ring and no other corner lies in its
        // triangle. After the cut `index` stays, because the next corner has moved into its place.
        if (turnsInward(a, b, c) && std::ranges::none_of(ring, isInside)) {
            AddUnlessFlat(triangles, a, b, c);
            ring.erase(ring.begin() + index);
            misses = 0;
        } else {
            ++index;
            ++misses;
        }
    }
}

/// A rectangle of half-sizes `x` and `z` with `cut` taken off each corner.
std::vector<Vec3> CutRectangle(float x, float y, float z, float cut) {
    // With a `cut` of 0 the corners coincide in pairs, but there are still 8 to match the other
    // rings.
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

} // namespace

Solid Solid::Box(Vec3 size, float bevel) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    // The bevel follows the sign of the height: a box of height -2 with a bevel of 0.1 has rings
    // at 0, -0.1, -1.9 and -2.
    const float rise = std::copysign(bevel, size.y);
    Solid shape;
    shape.rings = {CutRectangle(x - bevel, 0, z - bevel, 0), CutRectangle(x, rise, z, bevel),
                   CutRectangle(x, size.y - rise, z, bevel), CutRectangle(x - bevel, size.y, z - bevel, 0)};
    return shape;
}

// The x scale of 0 draws the far end together into a line along z.
Solid Solid::Wedge(Vec3 size) { return Box(size).Taper({0, 1}); }

Solid Solid::Cylinder(float radius, float height, int sides) {
    return Lathe(std::array{Vec2{radius, 0}, Vec2{radius, height}}, sides);
}

Solid Solid::Cone(float radius, float height, int sides) { return Cylinder(radius, height, sides).Taper({0, 0}); }

Solid Solid::Sphere(Vec3 radii, int sides) {
    // There are never fewer than 2 bands, so at least one ring lies between the poles. 6 sides
    // give 3 + 1 = 4 bands, and 5 sides give 3.
    const int bands = Max(2, (sides + 1) / 2 + (sides > 5 ? 1 : 0));
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    profile.push_back({0, 1});
    Solid shape = Lathe(profile, sides);
    for (Ring& ring : shape.rings) {
        // Lathe knows one radius for x and z, so the ball is made with radius 1 and stretched
        // along each axis here.
        std::ranges::transform(ring, ring.begin(), [&](Vec3 corner) { return corner * radii; });
    }
    return shape;
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides) {
    Solid shape;
    for (const Vec2 point : profile) {
        Ring& ring = shape.rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The odd multiples start half a side off +z: with 4 sides the corners stand at 45,
            // 135, 225 and 315 degrees. The radius reaches to the corners, so the flat sides lie
            // nearer to the axis.
            const float angle = Pi * static_cast<float>(2 * side + 1) / static_cast<float>(sides);
            ring.push_back({std::sin(angle) * point.x, point.y, std::cos(angle) * point.x});
        }
    }
    return shape;
}

Solid Solid::Extrusion(std::span<const Vec2> outline, float depth) {
    Solid shape;
    for (const float z : {-depth / 2, depth / 2}) {
        Ring& ring = shape.rings.emplace_back();
        for (const Vec2 point : outline) {
            ring.push_back(Vec3::FromXY(point, z));
        }
    }
    return shape;
}

Solid& Solid::Taper(Vec2 scale, Vec2 lean) {
    // The small floor keeps the division below valid when every corner lies at y = 0; such corners
    // get a share of 0 and stay put.
    float reach = 1e-6f;
    for (const Ring& ring : rings) {
        for (const Vec3 corner : ring) {
            reach = Max(reach, std::abs(corner.y));
        }
    }
    for (Ring& ring : rings) {
        for (Vec3& corner : ring) {
            // With a reach of 2, a corner at y = 1 has a share of 0.5, so a scale of 0 halves its
            // x and z. The distance counts both ways from y = 0, so a centred shape tapers towards
            // both ends.
            const float share = std::abs(corner.y) / reach;
            corner = Vec3::FromXZ(corner.XZ() * Lerp(Vec2{1, 1}, scale, share) + lean * share, corner.y);
        }
    }
    return *this;
}

std::vector<Triangle> Solid::Triangles() const {
    std::vector<Triangle> triangles;
    if (rings.empty()) {
        return triangles;
    }
    for (int level = 1; level < Count(rings); ++level) {
        const Ring& low = rings[level - 1];
        const Ring& high = rings[level];
        for (int index = 0; index < Count(low); ++index) {
            const int next = (index + 1) % Count(low);
            AddUnlessFlat(triangles, low[index], low[next], high[next]);
            AddUnlessFlat(triangles, low[index], high[next], high[index]);
        }
    }
    // The first ring is reversed so that its lid winds consistently with the sides and the other
    // lid. The flip below treats all triangles alike and depends on that.
    AddLid(triangles, Ring(rings.front().rbegin(), rings.front().rend()));
    AddLid(triangles, rings.back());

    // Outlines may be written either way round, and heights may be negative: the volume's sign tells.
    float volume = 0;
    for (const auto& [a, b, c] : triangles) {
        // Each term is six times the signed volume between the origin and one triangle; over a
        // closed surface the sum is positive when the triangles face outwards.
        volume += Dot(a, Cross(b, c));
    }
    if (volume < 0) {
        for (Triangle& triangle : triangles) {
            std::swap(triangle[1], triangle[2]);
        }
    }
    return triangles;
}

} // namespace orsk
