/*
 * Writes a palette and a few models, loads them and checks the resulting meshes, sockets and
 * joints. Volumes show whether shapes are closed and face outward; sockets and joints show how
 * scale, mirroring and aim add up.
 */
#include "engine/data/content.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

/// Positive only when the faces point outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t index = 0; index < mesh.vertices.size(); index += 3) {
        const MeshVertex* corners = &mesh.vertices[index];
        // Signed volume of the tetrahedron between the triangle and the origin. Over a closed mesh
        // the parts outside it cancel, so its place does not matter, while a face turned inward
        // changes the sum.
        volume += Dot(corners[0].position, Cross(corners[1].position, corners[2].position)) / 6;
    }
    return volume;
}

class ModelTest : public EngineTest {
protected:
    /// Gives the problems, one a line.
    std::string Load(const std::string& models) {
        WriteDataFile("content/palette.json",
                      R"({ "p": { "$type": "Palette", "colors": { "stone": "#808080", "red": "#FF0000" } } })");
        WriteDataFile("content/models.json", R"({ "$type": "Model", )" + models + "}");
        AssetTypes types;
        RegisterModelAssets(types);
        return Join(LoadContent(dataDir + "/content", types), "\n");
    }
};

TEST_F(ModelTest, ShapesAreClosedAndFaceOutward) {
    // All four come to 6: a box of 1 * 2 * 3 in spite of its negative height, two mirrored wedges
    // of 3, an outline of area 4 - 1 = 3 at depth 2, and three cones of 2.
    ASSERT_EQ(Load(R"("hanging": { "box": [1, -2, 3], "at": [5, 0, 0] },
                      "mirrored": { "wedge": [2, 1, 3], "at": [4, 1, 0], "mirror": true },
                      "hollowed": { "extrude": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "depth": 2 },
                      "ringed": { "cone": [1, 3], "sides": 4, "at": [0, 0, 5], "ring": 3 })"),
              "");
    for (const Model& model : Assets::All<Model>()) {
        EXPECT_NEAR(VolumeOf(*model.GetMesh()), 6, 1e-3f) << model.AssetName();
    }
}

TEST_F(ModelTest, AVariantDressesAndRecoloursTheModelThatItReuses) {
    ASSERT_EQ(Load(R"("body": { "name": "arm_r", "at": [1, 2, 0], "box": 1, "mirror": true, "glow": 1 },
                      "giant": { "model": "body", "scale": 2, "recolor": { "stone": "red" }, "pieces": [
                          { "on": "arm_r", "name": "claw_r", "at": [1, 0, 0], "mirror": true } ] })"),
              "");
    const Model& giant = Assets::Get<Model>("giant");
    // The arm at (1, 2, 0) plus the claw at (1, 0, 0), times 2. The mirrored twin has _l in its
    // name and the opposite x.
    EXPECT_EQ(giant.Socket("claw_r"), (Vec3{4, 4, 0}));
    EXPECT_EQ(giant.Socket("claw_l"), (Vec3{-4, 4, 0}));
    // The box names no colour, so it is stone by default, and the variant turns that red.
    EXPECT_EQ(giant.GetMesh()->vertices[0].paint.color, Color::Red);
}

TEST_F(ModelTest, ReportsUnknownColoursPartsAndCircles) {
    const std::string problems =
        Load(R"("a": { "box": 1, "color": "mauve" }, "b": { "on": "nose" }, "c": { "pieces": [{ "model": "c" }] })");
    for (const char* expected : {"'mauve'", "'nose'", "'c' contains itself"}) {
        EXPECT_TRUE(Contains(problems, expected)) << problems;
    }
}

TEST_F(ModelTest, TheMuzzleFollowsTheAimAndTheNextLevel) {
    ASSERT_EQ(Load(R"("low": { "name": "turret", "at": [0, 2, 0], "pieces": [{ "name": "muzzle", "at": [0, 0, 1] }] },
                      "high": { "model": "low", "scale": 2 })"),
              "");
    ModelView& view = AddModel(NewObject("Tower", {10, 0, 0}), "low");
    // The target lies towards +x, so the muzzle's 1 in z becomes 1 in x; it stays at height 2
    // although the target is at 0.
    view.Aim({20, 0, 0});
    EXPECT_LT(Distance(view.Joint("muzzle").Position(), {11, 2, 0}), 1e-3f);

    // The aim must survive the change of model, where scale 2 doubles the offset from (1, 2, 0) to
    // (2, 4, 0).
    view.SetModel(Assets::Get<Model>("high"));
    EXPECT_LT(Distance(view.Joint("muzzle").Position(), {12, 4, 0}), 1e-3f);
    EXPECT_LT(Distance(view.AnimatedPosition("muzzle"), {12, 4, 0}), 1e-3f);
}

} // namespace
} // namespace orsk
