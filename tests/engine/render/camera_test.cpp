/*
 * Checks that a camera's conversions between world and screen undo each other, which live camera
 * is the main one, and when an object is told that it left the view. View and drawing notices come
 * with a frame, so those tests move things first and then call Step.
 */
#include "engine/application.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenAndWorldAgreeWithinAnyViewport) {
    App().screenSize = {1600, 720};
    Camera& camera = AddCamera({4, 0, -3}, 20, 50, 30);
    for (const Rect viewport : {Rect{{0, 0}, {1, 1}}, Rect{{0.2f, 0.1f}, {0.7f, 0.9f}}}) {
        camera.viewport = viewport;
        EXPECT_LT(Distance(camera.WorldToScreen({4, 0, -3}).XY(), camera.PixelRect().Center()), 0.01f);

        const Vec3 point{11, 0, 6};
        const Vec3 screen = camera.WorldToScreen(point);
        EXPECT_LT(Distance(camera.ScreenToWorld(screen), point), 0.01f);
        // No depth goes in here, so the point is found again because it lies on the ground, at y =
        // 0.
        EXPECT_LT(Distance(camera.ScreenToGround(screen.XY()), point), 0.01f);
        EXPECT_GT(screen.y, camera.PixelRect().Center().y) << "what is further off is higher on screen";
    }
}

TEST_F(CameraTest, TheOldestLiveCameraIsMainAndGetsTheNotice) {
    Camera& first = AddCamera({}, 10);
    Camera& second = AddCamera({}, 10);
    int notices = 0;
    second.OnBeforeDraw.Add(*this, [&] { ++notices; });
    Step();
    EXPECT_EQ(Camera::Main(), &first);

    first.object.Destroy();
    EXPECT_EQ(Camera::Main(), &second);
    Step();
    // A total of one means the first step told second nothing, because first was still the main
    // camera then.
    EXPECT_EQ(notices, 1);
}

TEST_F(CameraTest, LeavingTheViewIsToldOnceAndOnlyAfterBeingSeen) {
    AddCamera({}, 10);
    Object& shot = NewObject("Shot");
    int left = 0;
    shot.Add<ViewWatcher>().OnLeftView.Add(*this, [&] { ++left; });
    // At 100 the shot has not been seen yet, so nothing is told; 0 shows it, the next 100 counts
    // once, and 200 is still the same absence.
    for (const auto& [x, expected] : {std::pair{100.f, 0}, {0.f, 0}, {100.f, 1}, {200.f, 1}, {0.f, 1}}) {
        shot.SetPosition({x, 0, 0});
        Step();
        EXPECT_EQ(left, expected);
    }

    // A pooled object starts its next life unseen.
    shot.SetActive(false);
    // The shot was in view at the last step, so a sighting kept across deactivation would raise
    // the count to 2.
    shot.SetPosition({100, 0, 0});
    shot.SetActive(true);
    Step();
    EXPECT_EQ(left, 1);
}

} // namespace
} // namespace orsk
