/*
 * Checks mesh data from building to picture: mirroring on append, the choice of what a camera
 * lists, and the pixels of a painted portrait, all with one small plate as the model.
 */
#include "engine/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/render/world_list.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using MeshTest = EngineTest;

/// A red square that faces +z.
Mesh Plate() {
    Mesh mesh;
    // The corner order sets the facing: the first edge (0, 2, 0) crossed with the second (-2, 0,
    // 0) points to +z.
    mesh.AddQuad({1, 0, 0}, {1, 2, 0}, {-1, 2, 0}, {-1, 0, 0}, {Color::Red});
    return mesh;
}

TEST_F(MeshTest, AMirroredCopyStillFacesOutward) {
    Mesh mesh;
    // A scale of -1 in x reverses the winding, so the normal must be kept from turning to -z. The
    // plate's x range of -1 to 1 lands on 4 to 6.
    mesh.Append(Plate(), {{5, 0, 0}, {}, {-1, 1, 1}});
    EXPECT_EQ(mesh.vertices.front().normal, Vec3::Forward);
    EXPECT_EQ(mesh.bounds.min, (Vec3{4, 0, 0}));
}

TEST_F(MeshTest, OnlyWhatShowsIsListedAndTheLowestQualityGetsLess) {
    Mesh fine = Plate();
    fine.coarse = Share(Plate());
    const SharedMesh mesh = Share(fine);
    NewObject("Shown").Add<MeshRenderer>(mesh);
    NewObject("Detail").Add<MeshRenderer>(mesh).minQuality = 1;
    NewObject("Disabled").Add<MeshRenderer>(mesh).SetEnabled(false);
    NewObject("Far", {500, 0, 0}).Add<MeshRenderer>(mesh);
    const Camera& camera = AddCamera({}, 10);

    WorldList list;
    list.Collect(camera);
    EXPECT_EQ(Count(list.meshes), 2);

    App().qualityLevel = 0;
    // The same list is filled again and must start over. Level 0 is below Detail's minimum of 1,
    // which leaves Shown, now with its coarse mesh.
    list.Collect(camera);
    ASSERT_EQ(Count(list.meshes), 1);
    EXPECT_EQ(*list.meshes[0].mesh, fine.coarse);
}

TEST_F(MeshTest, APortraitShowsTheFrontOutlinedOnAClearGround) {
    constexpr int Size = 64;
    const std::vector<std::uint8_t> pixels = PaintPortrait(Plate(), Size, {}, {.turn = 0, .pitch = 0});
    ASSERT_EQ(Count(pixels), Size * Size * 4);
    // Reads the middle row, four bytes to a pixel with alpha last: x = 2 and channel 0 give byte
    // (32 * 64 + 2) * 4 = 8200.
    const auto across = [&](int x, int channel) { return pixels[(Size / 2 * Size + x) * 4 + channel]; };
    EXPECT_EQ(across(0, 3), 0);
    EXPECT_EQ(across(2, 3), 255);
    // Opaque but dark, so this pixel belongs to the outline and not to the red plate.
    EXPECT_LT(across(2, 0), 128);
    EXPECT_GT(across(Size / 2, 0), 200);
}

} // namespace
} // namespace orsk
