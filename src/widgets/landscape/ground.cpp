/*
 * Turns a level map into coloured ground meshes, and answers height and cliff queries from the
 * same formulas. `ShapeGround` samples a shaken triangle lattice and hands each triangle to
 * `GroundShaper`. That cuts it along distance limits into water, bank, shore, road, turf and
 * cliff, and paints each piece. Heights are applied only when a piece is written to a mesh, so the
 * cutting works on flat positions. Both the order of the cuts and the rising order of their limits
 * matter, since each cut takes its piece away from what the next one sees.
 */
#include "widgets/landscape/ground.h"

#include "widgets/landscape/land.h"
#include "widgets/landscape/level_map.h"
#include "widgets/landscape/noise.h"

#include <array>

namespace orsk {
namespace {

// A hill rises in terraces. Each has a foot, a face and a rounded lip, which end this far into it.
constexpr int Terraces = 2;
// Has to exceed `LipEnd`, or no level tread is left: here 8.5 - 1.7 = 6.8 between one lip and the
// next foot.
constexpr float TerraceDepth = 8.5f;
constexpr float TerraceHeight = 3.6f;
constexpr float FootEnd = 0.7f;
constexpr float FaceEnd = 1.15f;
constexpr float LipEnd = 1.7f;

// From the water's edge inland.
constexpr float BankEnd = 0.6f;
constexpr float ShoreEnd = 1.4f;

/// The trodden earth round a castle.
constexpr float YardRadius = MapCastle::Radius + 2.2f;

/// All that decides the shape and colour of the ground at one place. It varies linearly across a facet.
struct Sample {
    Vec3 position;
    // Distances are signed: `toWater` is negative in water, `intoHill` positive inside a hill and
    // `toRoad` negative on a road.
    float toWater = 0;
    float intoHill = 0;
    float toRoad = 0;
    float patch = 0;
    /// Scales the height of hills.
    float swell = 1;
};

Sample Blend(const Sample& a, const Sample& b, float t) {
    // A new field of `Sample` has to be blended here too, or the corners made by a cut would lose
    // it.
    return {Lerp(a.position, b.position, t), Lerp(a.toWater, b.toWater, t), Lerp(a.intoHill, b.intoHill, t),
            Lerp(a.toRoad, b.toRoad, t),     Lerp(a.patch, b.patch, t),     Lerp(a.swell, b.swell, t)};
}

/// A convex part of a facet.
using Polygon = std::vector<Sample>;

/// Removes and returns the part in which `field` is below `limit`.
Polygon CutBelow(Polygon& polygon, float Sample::* field, float limit) {
    // Walks the outline and puts each corner on its side of the limit; a value equal to it counts
    // as above. Where an edge crosses, the crossing goes to both parts, so they meet without a gap
    // and keep their winding. An edge from -1 to 3 cut at 0 is split a quarter of the way along.
    // Either part may come out empty.
    Polygon below;
    Polygon above;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Sample& from = polygon[i];
        const Sample& to = polygon[(i + 1) % polygon.size()];
        (from.*field < limit ? below : above).push_back(from);
        if ((from.*field < limit) != (to.*field < limit)) {
            const Sample crossing = Blend(from, to, InverseLerp(from.*field, to.*field, limit));
            below.push_back(crossing);
            above.push_back(crossing);
        }
    }
    polygon = std::move(above);
    return below;
}

// Both the mesh and `GroundHeight` use this, so that their hills swell alike.
float Swell(const LevelMap& map, Vec3 position) { return 1 + 0.25f * GroundNoise(map.seed + 5, position, 7); }

float HillHeight(float intoHill) {
    float height = 0;
    for (int terrace = 0; terrace < Terraces; ++terrace) {
        // The three shares add up to 1, so each terrace climbs 3.6 in full. At 9.2 into the hill
        // the first is complete and the second is 0.7 deep, at the end of its foot: (1 + 0.42) *
        // 3.6 = 5.11.
        const float depth = intoHill - float(terrace) * TerraceDepth;
        height += 0.42f * InverseLerp(0, FootEnd, depth) + 0.48f * InverseLerp(FootEnd, FaceEnd, depth) +
                  0.1f * InverseLerp(FaceEnd, LipEnd, depth);
    }
    return height * TerraceHeight;
}

Vec3 Raised(const Sample& at) {
    // The dip is 1 at the water's edge, 0.2 at the end of the bank and 0 from the end of the shore
    // on. In the water it stays 1, which keeps the surface flat at `WaterLevel`.
    const float dip =
        1 - 0.8f * InverseLerp(0, BankEnd, at.toWater) - 0.2f * InverseLerp(BankEnd, ShoreEnd, at.toWater);
    return at.position.WithY(HillHeight(at.intoHill) * at.swell + WaterLevel * dip);
}

/// Cuts facets into bands and paints each into the right mesh.
class GroundShaper {
public:
    // Keeps references to the map and its colours, so the map has to outlive the shaper.
    explicit GroundShaper(const LevelMap& levelMap) : map(levelMap), colors(levelMap.land->colors) {}

    Sample SampleAt(Vec3 position) const {
        const auto noise = [&](int layer, float size) { return GroundNoise(map.seed + layer, position, size); };
        // Castle yards count as road: inside `YardRadius` the distance is negative, so one cut
        // paints both. The noise added below makes their edges ragged.
        float toRoad = map.DistanceToRoad(position);
        for (const MapCastle& castle : map.castles) {
            toRoad = Min(toRoad, Distance(position, castle.position) - YardRadius);
        }
        return {position,
                map.DistanceToWater(position),
                -map.DistanceToHill(position),
                toRoad + 0.5f * noise(6, 1.1f) + 0.25f * noise(7, 5),
                noise(8, 9) + 0.5f * noise(9, 3),
                Swell(map, position)};
    }

    void AddFacet(Polygon facet) {
        const Vec3 corner = facet[0].position + facet[1].position + facet[2].position;
        // Taken from the whole facet before it is cut, so that its pieces share one shade. It has
        // to be set before the fills, which read it.
        grain = CellNoise(map.seed, int(corner.x * 8), int(corner.z * 8));
        // Water goes first and so wins over hills and roads. Roads are cut only from the low part,
        // so none is painted on a hillside.
        AddWaterside(facet);
        Polygon low = CutBelow(facet, &Sample::intoHill, 0);
        AddRoad(low);
        AddTurf(meshes.lowland, low, 0);
        for (int terrace = 0; terrace < Terraces && !facet.empty(); ++terrace) {
            AddTerrace(facet, terrace);
        }
    }

    GroundMeshes meshes;

private:
    template <class PaintAt> static void Fill(Mesh& mesh, const Polygon& polygon, PaintAt paint) {
        // A fan from the first corner, which is right only for convex polygons. Fewer than three
        // corners add nothing.
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            const Sample &a = polygon[0], &b = polygon[i - 1], &c = polygon[i];
            mesh.AddTriangle(Raised(a), Raised(b), Raised(c), paint(a), paint(b), paint(c));
        }
    }

    /// Fills with a colour that differs by up to `roughness` from facet to facet.
    void Fill(Mesh& mesh, const Polygon& polygon, Color color, float roughness) const {
        Fill(mesh, polygon, [&](const Sample& at) { return Lit(color.Shaded(1 + roughness * grain), at); });
    }

    /// Lava lights the ground beside it.
    Paint Lit(Color color, const Sample& at) const {
        // Runs from 1 at the lava to 0 four units away, and its cube keeps the glow close:
        // halfway, at 2, it is 0.55 * 0.125, about 0.07.
        const float near = map.land->molten ? InverseLerp(4, 0, at.toWater) : 0;
        const float glow = 0.55f * near * near * near;
        return {Lerp(color, colors.deep, glow), glow};
    }

    void AddWaterside(Polygon& facet) {
        const auto water = [&](const Sample& at) {
            const float edge = InverseLerp(-0.9f, 0, at.toWater);
            return Paint{Lerp(colors.shallows, colors.deep, -at.toWater / 5), edge};
        };
        // Cut at -0.9 because `edge` starts to rise there. Colours are blended between corners, so
        // a bend inside a triangle would be smeared across it.
        Fill(meshes.water, CutBelow(facet, &Sample::toWater, -0.9f), water);
        Fill(meshes.water, CutBelow(facet, &Sample::toWater, 0), water);
        Fill(meshes.lowland, CutBelow(facet, &Sample::toWater, BankEnd), colors.bank, 0.06f);
        Fill(meshes.lowland, CutBelow(facet, &Sample::toWater, ShoreEnd), colors.shore, 0.03f);
    }

    void AddRoad(Polygon& facet) {
        Fill(meshes.lowland, CutBelow(facet, &Sample::toRoad, -0.55f),
             [&](const Sample& at) { return Lit(colors.road.Shaded(1 + 0.02f * grain + 0.035f * at.patch), at); });
        Fill(meshes.lowland, CutBelow(facet, &Sample::toRoad, 0.1f), colors.roadEdge, 0.02f);
    }

    /// Level ground in three tones, darker towards the road and under the cliff that starts at `nextCliff`.
    void AddTurf(Mesh& mesh, Polygon& facet, float nextCliff) const {
        const auto turf = [&](Color color) {
            return [&, color](const Sample& at) {
                // The first term darkens the last 3 units before the next cliff: with `nextCliff`
                // at 8.5, from 5.5 inwards. The second darkens the last 1.6 units before a road.
                const float shelter =
                    0.16f * InverseLerp(-3, 0, at.intoHill - nextCliff) + 0.09f * InverseLerp(1.6f, 0, at.toRoad);
                return Lit(color.Shaded(1 + 0.014f * grain + 0.025f * at.patch - shelter), at);
            };
        };
        Fill(mesh, CutBelow(facet, &Sample::patch, -0.33f), turf(colors.darkPatch));
        Fill(mesh, CutBelow(facet, &Sample::patch, 0.38f), turf(colors.ground));
        Fill(mesh, facet, turf(colors.lightPatch));
    }

    void AddTerrace(Polygon& facet, int terrace) {
        const float start = float(terrace) * TerraceDepth;
        // The last terrace has no cliff above it. The distant end lets its top take all that is
        // left and keeps it clear of cliff shade.
        const float end = terrace + 1 < Terraces ? start + TerraceDepth : 1000;
        Fill(meshes.highland, CutBelow(facet, &Sample::intoHill, start + FootEnd), colors.cliffFoot, 0.1f);
        Fill(meshes.highland, CutBelow(facet, &Sample::intoHill, start + FaceEnd), colors.cliff, 0.1f);
        Fill(meshes.highland, CutBelow(facet, &Sample::intoHill, start + LipEnd), colors.lightPatch, 0.03f);
        Polygon top = CutBelow(facet, &Sample::intoHill, end);
        AddTurf(meshes.highland, top, end);
    }

    const LevelMap& map;
    const LandColors& colors;
    /// From -1 to 1, for the facet at hand.
    float grain = 0;
};

} // namespace

GroundMeshes ShapeGround(const LevelMap& map, float cell) {
    const Rect area = map.GroundArea();
    // The height of an equilateral triangle with side `cell`, about 0.87 of it.
    const float rowStep = cell * std::sqrt(0.75f);
    const int columns = CeilToInt(area.Width() / cell) + 2;
    const int rows = CeilToInt(area.Height() / rowStep) + 1;

    // A lattice of near-equilateral triangles, shaken so that no lines show.
    GroundShaper shaper(map);
    std::vector<Sample> lattice;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Even rows start half a cell to the left, so each point lies between two of the next
            // row. The extra columns make up for this offset on the right.
            const Vec2 even{(float(column) - (row % 2 ? 0 : 0.5f)) * cell, float(row) * rowStep};
            // The shake depends only on the point's indices, and triangles that share a point use
            // the same sample, so no cracks open between them.
            const Vec2 shake{CellNoise(map.seed + 10, column, row), CellNoise(map.seed + 11, column, row)};
            lattice.push_back(shaper.SampleAt(Vec3::FromXZ(area.min + even + shake * (cell * 0.22f))));
        }
    }
    const auto at = [&](int column, int row) { return lattice[row * columns + column]; };
    for (int row = 0; row + 1 < rows; ++row) {
        // The rows' offset alternates, so the diagonal has to alternate too, or the triangles
        // would be long and thin. Both facets list their corners in the same turning direction.
        const int shift = row % 2;
        for (int column = 0; column + 1 < columns; ++column) {
            shaper.AddFacet({at(column, row), at(column + shift, row + 1), at(column + 1, row)});
            shaper.AddFacet({at(column, row + 1), at(column + 1, row + 1), at(column + 1 - shift, row)});
        }
    }
    // A member of a local is not moved on return by itself; without this the meshes would be
    // copied.
    return std::move(shaper.meshes);
}

float GroundHeight(const LevelMap& map, Vec3 position) {
    // Leaves out the dip that `Raised` adds near water, so it matches the mesh from `ShoreEnd`
    // inland.
    return HillHeight(-map.DistanceToHill(position)) * Swell(map, position);
}

float DistanceToCliff(float toHill) {
    float nearest = Infinity;
    for (int terrace = 0; terrace < Terraces; ++terrace) {
        // Each slope is a band from its foot to `LipEnd`; the result is negative within it and 0
        // at its borders. At `toHill` = -5 the first slope is 4.15 - 0.85 = 3.3 away and the
        // second 3.5, so it returns 3.3.
        nearest = Min(nearest, std::abs(toHill + float(terrace) * TerraceDepth + LipEnd / 2) - LipEnd / 2);
    }
    return nearest;
}

} // namespace orsk
