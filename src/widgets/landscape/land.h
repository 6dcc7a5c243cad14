#pragma once

#include "engine/data/asset.h"
#include "engine/render/lighting.h"

#include <vector>

namespace orsk {

class Model;

/// Where a kind of scenery is found.
enum class Habitat {
    /// Thick round the edge of a map, with a few groves inside it.
    Woods,
    /// Any level ground.
    Field,
    Road,
    /// Along a road's edge and lined up with it; a clump is a row.
    Roadside,
    Shore,
    Water,
    CliffFoot,
};

/// One rule for strewing scenery over a map.
struct Scatter {
    std::vector<Ref<const Model>> models;
    Habitat habitat = Habitat::Field;
    /// At most, on a map of the usual size; a crowded one has room for fewer.
    int clumps = 10;
    /// The most pieces in a clump, and how far they stray from its middle.
    int clumpSize = 1;
    float spread = 2;
    /// The room that a piece of scale 1 takes.
    float radius = 1;
    /// The least and the most.
    Vec2 scale{0.8f, 1.2f};
    /// Left out at the lowest quality.
    bool detail = false;

    void Fields(Archive& a);
};

/// The colours of a land's ground, roads, cliffs, shores and water.
struct LandColors {
    Color ground, darkPatch, lightPatch;
    Color road, roadEdge;
    Color cliff, cliffFoot;
    Color shore, bank;
    Color shallows, deep;

    void Fields(Archive& a);
};

/// A country's colours, light and scenery, which all its maps share.
class Land final : public Asset {
public:
    LandColors colors;
    Lighting lighting;
    /// Its waters are lava.
    bool molten = false;
    /// Stands at each spawn, open towards +z.
    Ref<const Model> gate;
    /// A stretch of deck along z, for one step of a road of the usual width, and what stands at either end.
    Ref<const Model> bridge;
    Ref<const Model> bridgeEnd;
    /// Earlier rules get the first pick of the ground.
    std::vector<Scatter> scatter;

    void Fields(Archive& a) override;
};

} // namespace orsk
