/*
 * Feeds touches, mouse buttons and the wheel into a running level and checks who reacts: the
 * ground, a pawn, the camera or nobody. Pawns write down what they hear, while clicks and changes
 * are counted through the input manager's events. Raw input needs a step after it before its
 * effect can be checked. Two longer tests cover the view on many screen sizes and what happens
 * without a main camera or a text pool.
 */
#include "battle/abilities/indicator_manager.h"
#include "battle/camera/level_camera.h"
#include "battle/cards/card_manager.h"
#include "battle/hud/floating_text.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/level/input_manager.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_session_test.h"
#include "engine/application.h"
#include "engine/effects/ground_mark.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

/// Writes down all that the pointer does to it.
class Pawn final : public Component, public IInteractable, public IDraggable {
public:
    // One word and a space for each event, in order, so a single comparison checks both the number
    // and the sequence.
    std::string heard;

    void Interact() override { heard += "tap "; }
    void OnBeginDrag() override { heard += "begin "; }
    void OnDrag(Vec3 /*position*/) override {}
    void OnEndDrag(Vec3 /*position*/) override { heard += "end "; }
    void OnCancelDrag() override { heard += "cancel "; }
    bool IsDraggable() const override { return true; }
};

class Pointer : public LevelSessionTest {
protected:
    // Needs an enabled main camera, so a test that switches it off must work out its points
    // beforehand.
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point).XY(); }

    /// Above all that stands on the map.
    static Pawn& AddPawn(Vec3 position) {
        // The pawn hangs 12 above the point that was asked for, so taps must be aimed at its own
        // position and not at that point.
        Object& object = NewObject("Pawn", position + Vec3::Up * 12);
        object.layer = Layer::Tower;
        object.Add<SphereCollider>(2.f);
        return object.Add<Pawn>();
    }
};

TEST_F(Pointer, AGroundClickIsAPressThatHardlyMoved) {
    Start();
    int clicks = 0;
    InputManager::OnGroundClicked.Add(*this, [&] { ++clicks; });
    const Vec2 road = OnScreen(Assets::Get<LevelMap>("level_2").roads[0].points[20].position);
    // 49 pixels still count as a click and 51 do not, so the two presses together give one.
    player.DragBetween(road, road + Vec2{49, 0});
    player.DragBetween(road, road + Vec2{51, 0});
    EXPECT_EQ(clicks, 1);

    InputFeed::TouchDown(0, road);
    Step();
    InputFeed::TouchDown(1, road + Vec2{80, 0});
    Step();
    InputFeed::TouchUp(1, road + Vec2{200, 0});
    Step();
    // The first finger lifts exactly where it came down and would be a click by itself; the second
    // finger in between is what rules it out.
    InputFeed::TouchUp(0, road);
    Step();
    EXPECT_EQ(clicks, 1) << "a pinch is no tap";

    InputManager::SetInteractionLock(true);
    player.TapAt(road);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TappingAnotherThingAnnouncesTheChange) {
    Start();
    int changes = 0;
    InputManager::OnInteractableChanged.Add(*this, [&] { ++changes; });
    Pawn& first = AddPawn({-8, 0, -12});
    Pawn& second = AddPawn({8, 0, -12});
    // The first tap has nothing to change from and the second hits the same pawn, so only the
    // third announces a change.
    for (const Pawn* pawn : {&first, &first, &second}) {
        player.TapAt(OnScreen(pawn->Position()));
    }
    EXPECT_EQ(first.heard, "tap tap ");
    EXPECT_EQ(changes, 1);

    // While a tower is being placed, a tap on a pawn must not reach it.
    InputManager::Instance()->EnterCreateTowerMode();
    player.TapAt(OnScreen(second.Position()));
    EXPECT_EQ(second.heard, "tap ");
}

TEST_F(Pointer, TheBarsOfANarrowWindowTouchNothing) {
    Start();
    App().screenSize = {1000, 1000};
    Step();
    const Camera& camera = *Camera::Main();
    // The tap below is meant for the bar beyond the camera's picture. If the picture reached up to
    // 900, the point at 930 might not be in a bar and the test would prove nothing.
    ASSERT_LT(camera.PixelRect().max.y, 900);
    const Vec3 outOfSight = camera.ScreenToGround({500, 930});
    Pawn& hidden = AddPawn(outOfSight);
    Pawn& seen = AddPawn(camera.ScreenToGround({500, 500}));
    Step();
    player.TapAt(OnScreen(outOfSight + Vec3::Up * 12));
    // This tap shows that the window does take input, so the silence of the hidden pawn is due to
    // the bar.
    player.TapAt(OnScreen(seen.Position()));
    EXPECT_EQ(hidden.heard, "");
    EXPECT_EQ(seen.heard, "tap ");
}

TEST_F(Pointer, AHoldBecomesADragUnlessItStrays) {
    Start();
    InputManager& input = *InputManager::Instance();
    // Placed far from the finger, because the hold is started by a direct call and not by touching
    // the pawn.
    Pawn& pawn = AddPawn({30, 0, 0});
    InputFeed::TouchDown(0, OnScreen({}));
    Step();
    input.CheckDraggable(pawn);
    // The finger strays before the hold is complete, which calls it off: a whole second later
    // nothing has begun.
    InputFeed::TouchMove(0, OnScreen({3, 0, 0}));
    Advance(1);
    EXPECT_EQ(pawn.heard, "");

    // The finger now rests, so the hold turns into a drag, which is completed. A second drag is
    // begun directly and broken off by the right button, hence "begin end begin cancel".
    input.CheckDraggable(pawn);
    Advance(1);
    input.HandleDragComplete();
    input.BeginDragging(pawn);
    InputFeed::Button(MouseButton::Right, true);
    Step();
    EXPECT_EQ(pawn.heard, "begin end begin cancel ");
}

TEST_F(Pointer, TheGroundFollowsTheFingerAndTheWidestViewIsCentred) {
    Start();
    const Camera& camera = *Camera::Main();
    const Vec3 home = camera.Position();
    const float widest = camera.orthographicSize;
    const Vec2 middle = App().screenSize / 2;

    InputFeed::TouchDown(0, middle - Vec2{20, 0});
    InputFeed::TouchDown(1, middle + Vec2{20, 0});
    Step();
    // The fingers go from 40 pixels apart to 620, far more than the zoom allows, so the view has
    // to stop at its smallest size.
    InputFeed::TouchMove(1, middle + Vec2{600, 0});
    Step();
    InputFeed::TouchUp(0, middle - Vec2{20, 0});
    InputFeed::TouchUp(1, middle + Vec2{600, 0});
    Advance(2);
    EXPECT_NEAR(camera.orthographicSize, BetterCameraController::Instance()->minOrthoSize, 0.01f);

    // The ground under the finger is remembered and must end up within 15 pixels of where the
    // finger lets go.
    const Vec3 grabbed = camera.ScreenToGround(middle);
    player.DragBetween(middle, middle + Vec2{200, 60});
    Advance(2);
    EXPECT_LT(Distance(OnScreen(grabbed), middle + Vec2{200, 60}), 15);

    // The mouse drags the ground as a finger does.
    const Vec3 clicked = camera.ScreenToGround(middle);
    InputFeed::TouchDown(InputFeed::MouseTouchId, middle);
    Step();
    for (int frame = 1; frame <= 10; ++frame) {
        // Ten steps of 15 and 6 pixels add up to the 150 and 60 at which the button is released.
        InputFeed::TouchMove(InputFeed::MouseTouchId, middle - Vec2{15, 6} * float(frame));
        Step();
    }
    InputFeed::TouchUp(InputFeed::MouseTouchId, middle - Vec2{150, 60});
    Advance(2);
    EXPECT_LT(Distance(OnScreen(clicked), middle - Vec2{150, 60}), 15);

    bool done = false;
    // The zoom back has to run while the game's time stands still.
    Time::SetScale(0);
    BetterCameraController& zoom = *BetterCameraController::Instance();
    zoom.Run(zoom.ResetZoomBeforeCardUI([&] { done = true; }));
    // Starting the routine must not finish it at once; it takes some steps, but is done within the
    // limit.
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil([&] { return done; }, 1));
    EXPECT_FLOAT_EQ(camera.orthographicSize, widest);
    // Back at the widest view the camera also returns to its first place, although it was dragged
    // away before.
    EXPECT_LT(Distance(camera.Position(), home), 0.01f);
}

TEST_F(Pointer, TheWheelZoomsInAndNoFurtherOutThanTheWidestView) {
    Start();
    const Camera& camera = *Camera::Main();
    const float widest = camera.orthographicSize;
    InputFeed::Wheel(5);
    Advance(2);
    EXPECT_LT(camera.orthographicSize, widest * 0.7f);

    // Ten times the way in, so only the limit can stop the view at its widest.
    InputFeed::Wheel(-50);
    Advance(2);
    EXPECT_NEAR(camera.orthographicSize, widest, 0.01f);
}

TEST_F(Pointer, NoNodeOrGateIsOutOfSightOrUnderTheInterfaceOnAnyScreen) {
    Start();
    for (const LevelDefinition& level : Assets::All<LevelDefinition>()) {
        Scenes::Load(level.AssetName());
        Step(2);
        // The first level opens with a hand, which covers the map.
        CardManager::Instance()->DeactivateCards();
        GameplayUI::Instance()->ActivateBottomUI();
        // Wider than 4:3, as wide, and narrower: a square, an upright window, a phone.
        for (const Vec2 size :
             {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}, Vec2{1000, 1000}, Vec2{900, 1200}}) {
            App().screenSize = size;
            // Gives the camera and the interface time to settle on the new size before anything is
            // measured.
            Advance(0.6f);
            const Rect seen = Camera::Main()->PixelRect();
            EXPECT_TRUE(Rect({{}, size}).Contains(seen.min) && Rect({{}, size}).Contains(seen.max));
            // A point is in sight if it lies in the camera's picture and no part of the interface
            // covers it. The message names the level, the size and the place, as the loops go
            // through many of each.
            const auto expectInSight = [&](Vec3 position) {
                const Vec2 point = OnScreen(position);
                EXPECT_TRUE(seen.Contains(point) && !Interface::Covers(point))
                    << Format("{0} at {1}: {2}", level.AssetName(), size, position);
            };
            for (const MapNode& node : level.map->nodes) {
                expectInSight(node.position);
            }
            for (const MapRoad& road : level.map->roads) {
                expectInSight(road.Spawn());
            }
        }
    }
}

TEST_F(Pointer, WithoutAMainCameraOrATextsPoolWhatNeedsThemIsSkipped) {
    Start();
    FloatingTextSpawner& texts = *FloatingTextSpawner::Instance();
    Pawn& pawn = AddPawn({-8, 0, -12});
    // Worked out now, because the cases below tap it while there is no main camera to ask.
    const Vec2 onPawn = OnScreen(pawn.Position());
    // Wraps an action so that the main camera is off just while it runs. The camera is looked up
    // when the case runs, and the action is moved in, so the wrapper can be kept in the table.
    const auto withoutCamera = [](std::function<void()> act) {
        return [act = std::move(act)] {
            Camera& camera = *Camera::Main();
            camera.SetEnabled(false);
            ASSERT_FALSE(Camera::Main());
            act();
            camera.SetEnabled(true);
        };
    };
    // Does the same for a pool: the key names a pool that does not exist during the action and is
    // then put back. The key is held by reference, so the spawner must outlive the case.
    const auto withoutPool = [](std::string& key, std::function<void()> show) {
        return [&key, show = std::move(show)] {
            const std::string kept = std::exchange(key, "Gone");
            show();
            key = kept;
        };
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a tap", withoutCamera([&] { player.TapAt(onPawn); })},
        {"a spell's aim", withoutCamera([&] {
             IndicatorManager::Instance()->ShowSkillIndicator();
             Step(5);
             EXPECT_FALSE(IndicatorManager::Instance()->skillIndicator->object.IsActive());
             IndicatorManager::Instance()->HideSkillIndicator();
         })},
        {"a damage number",
         withoutPool(texts.poolKey, [&] { texts.ShowFloatingText({}, 5, StatusEffectType::None, false); })},
        {"a status word",
         withoutPool(texts.statusEffectPoolKey, [&] { texts.ShowFloatingTextWithText({}, "Slowed", Color::White); })},
    };
    // The missing pool is expected to be reported, so these two messages are allowed in this test.
    AllowError("Pool with key 'Gone' doesn't exist!");
    AllowError("No prefab provided, cannot create pool.");
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        act();
        Step();
        EXPECT_TRUE(texts.Shown().empty());
    }
    // Proves that the spawner really looked for the missing pool and did not skip the text for
    // some other reason.
    EXPECT_TRUE(WasLogged("Pool with key 'Gone' doesn't exist!"));
    EXPECT_EQ(pawn.heard, "");
    // The same tap works once the camera is back, so it was the missing camera that kept the pawn
    // silent.
    player.TapAt(onPawn);
    EXPECT_EQ(pawn.heard, "tap ");
}

} // namespace

} // namespace orsk
