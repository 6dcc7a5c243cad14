/*
 * Places colliders on layers and checks what they report to each other and to queries. Watch
 * writes enters and exits into heard, and HeardInAStep steps once, then hands over and empties
 * what was heard. The query tests compare overlaps and rays with results worked out by hand or by
 * testing every collider.
 */
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class PhysicsTest : public EngineTest {
protected:
    template <class Kind = SphereCollider, class Size = float>
    static Kind& Place(std::string name, Layer layer, Vec3 position, Size size = 1) {
        Object& object = NewObject(std::move(name), position);
        object.layer = layer;
        return object.Add<Kind>(size);
    }

    void Watch(Collider& collider) {
        collider.OnEnter.Add(*this, [this](Collider& other) { heard += "+" + other.object.name; });
        collider.OnExit.Add(*this, [this](Collider& other) { heard += "-" + other.object.name; });
    }

    std::string HeardInAStep() {
        Step();
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(PhysicsTest, EntersAgainAfterOffAndOnAndExitsOnlyByMoving) {
    Collider& area = Place("area", Layer::Area, {}, 3.f);
    Watch(area);
    Object& enemy = Place("e", Layer::Enemy, {}).object;
    Place("castle", Layer::Castle, {});
    // An overlap from the start is reported by the first step and not on placement. The castle
    // stays unheard until Touch asks for its layer.
    EXPECT_EQ(heard, "");
    EXPECT_EQ(HeardInAStep(), "+e");
    EXPECT_EQ(HeardInAStep(), "");

    // Turning either side off and on gives a new enter and no exit; destroying the enemy further
    // down gives no exit either.
    for (Object* toggled : {&enemy, &area.object}) {
        toggled->SetActive(false);
        toggled->SetActive(true);
        EXPECT_EQ(HeardInAStep(), "+e");
    }

    enemy.SetPosition({9, 0, 0});
    EXPECT_EQ(HeardInAStep(), "-e");
    enemy.SetPosition({});
    EXPECT_EQ(HeardInAStep(), "+e");
    enemy.Destroy();
    EXPECT_EQ(HeardInAStep(), "");

    area.Touch(Layer::Castle);
    EXPECT_EQ(HeardInAStep(), "+castle");
}

TEST_F(PhysicsTest, AFastShotHitsTheNearestThingOnItsWayAndNothingOncePooled) {
    Place("far", Layer::Enemy, {8, 0, 0});
    // The shot covers 15 in a step, past both targets in its way, so a test of its end point alone
    // would miss this thin box. The sphere at z 1.5 is out of reach, as the radii add up to 1.2.
    Place<BoxCollider>("near", Layer::Enemy, {4, 0, 0}, Vec3{0.1f, 2, 2});
    Place("aside", Layer::Enemy, {2, 0, 1.5f});
    Collider& shot = Place("shot", Layer::Projectile, {}, 0.2f);
    shot.object.Add<Body>().velocity = {900, 0, 0};
    Watch(shot);
    shot.OnEnter.Add(*this, [&] { shot.object.SetActive(false); });
    EXPECT_EQ(HeardInAStep(), "+near");

    shot.object.SetActive(true);
    // The shot must start afresh from here, with no sweep from where it was turned off; one step
    // of 15 brings it to -25.
    shot.object.SetPosition({-40, 0, 0});
    EXPECT_EQ(HeardInAStep(), "");
    EXPECT_NEAR(shot.Position().x, -25, 0.01f);
}

TEST_F(PhysicsTest, ALobLandsInTheSamePlaceAtAnySpeed) {
    for (const float speed : {1.f, 4.f}) {
        Time::SetScale(speed);
        auto& body = NewObject("Lob").Add<Body>();
        body.velocity = {5, -Gravity.y, 0};
        // The height g * t - g * t * t / 2 is 0 again at t = 2, when x is 5 * 2 = 10. Advance
        // counts unscaled time, so a higher speed needs less of it.
        Advance(2 / speed);
        EXPECT_NEAR(Distance(body.Position(), {10, 0, 0}), 0, 1e-3);
    }
}

TEST_F(PhysicsTest, OverlapAgreesWithTestingEveryColliderInOrder) {
    const auto anywhere = [] { return Vec3::FromXZ(Random().InsideUnitCircle() * 150); };
    // Kept in the order of creation. As nothing is turned on again later, this is also the order
    // in which a query must give its finds.
    std::vector<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        all.push_back(&Place("ball", Layer::Enemy, anywhere(), i % 50 == 0 ? 20.f : 2.f));
        all.push_back(&Place<BoxCollider>("box", i % 5 == 0 ? Layer::Hero : Layer::Enemy, anywhere(), Vec3{6, 1, 1}));
    }
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 20; ++i) {
            Random().Pick(all)->object.SetLocalPose({anywhere(), Quat::Euler(0, Random().Range(0.f, 360.f), 0)});
        }
        Random().Pick(all)->object.SetActive(false);
        // Taken off its object, a collider waits for the end of the frame, and no query finds it. These are among the
        // longest enabled.
        if (round % 10 == 5) {
            // Rounds 5, 15 and so on to 95 take the balls at 0, 2 and so on to 18. No frame ends
            // inside the loop, so the pointers in all stay valid.
            all[round / 10 * 2]->RemoveFromObject();
        }
        // A wide search of a crowd takes another way to the first few.
        const Shape probe = Shape::Sphere(anywhere(), round % 2 == 0 ? 12.f : 120.f);
        std::vector<Collider*> expected = all;
        std::erase_if(expected, [&](const Collider* collider) {
            const Object& object = collider->object;
            return collider->IsDoomed() || !object.IsActive() || object.layer != Layer::Enemy ||
                   !collider->WorldShape().Overlaps(probe);
        });
        for (const int limit : {NoLimit, 1, 5, 20}) {
            std::vector<Collider*> found;
            for (Collider& collider : Overlap(probe, Layer::Enemy, limit)) {
                found.push_back(&collider);
            }
            // A limit must give the first finds in that order, not just any of them.
            ASSERT_EQ(found, std::vector(expected.begin(), expected.begin() + Min(limit, Count(expected))));
        }
    }
}

TEST_F(PhysicsTest, AnOverlapForAComponentGivesEachObjectOnceAndCountsObjectsToItsLimit) {
    SphereCollider& many = Place("many", Layer::Enemy, {});
    for (const float x : {0.5f, -0.5f}) {
        // The object now has three spheres: five colliders are found in all, but two objects with
        // a sphere, and a limit of 2 must not be used up by the three on the first.
        many.object.Add<SphereCollider>(1.f, Vec3{x, 0, 0});
    }
    SphereCollider& one = Place("one", Layer::Enemy, {1, 0, 0});
    Place<BoxCollider>("box", Layer::Enemy, {2, 0, 0}, Vec3::One);
    const auto names = [](const Snapshot<SphereCollider>& found) {
        std::string seen;
        for (const SphereCollider& collider : found) {
            seen += collider.object.name + " ";
        }
        return seen;
    };
    EXPECT_EQ(Overlap(Vec3{}, 5, Layer::Enemy).Count(), 5);
    EXPECT_EQ(names(Overlap<SphereCollider>(Vec3{}, 5, Layer::Enemy)), "many one ");
    EXPECT_EQ(names(Overlap<SphereCollider>(Vec3{}, 5, Layer::Enemy, 2)), "many one ");
    EXPECT_EQ(names(Overlap<SphereCollider>(Vec3{}, 5, Layer::Enemy, 1)), "many ");
    EXPECT_EQ(&Overlap<SphereCollider>(Vec3{}, 5, Layer::Enemy)[0], &many);
    EXPECT_EQ(&Overlap<SphereCollider>(Vec3{1.8f, 0, 0}, 0.1f, Layer::Enemy)[0], &one);
}

TEST_F(PhysicsTest, ARayFindsTheNearestSurfaceOnItsLayers) {
    Place<BoxCollider>("ground", Layer::Ground, {0, -1, 0}, Vec3{100, 2, 100});
    Place("ghost", Layer::IgnoreRays, {0, 7, 0});
    Place("tower", Layer::Tower, {0, 3, 0});
    const Ray down{{0, 10, 0}, Vec3::Down};
    EXPECT_EQ(CastRay(down)->collider->object.name, "tower");
    // The top of the tower is at 4, a distance of 6 from the start of the ray, so 5 falls short.
    // The next ray passes the ground, which ends at x 50.
    EXPECT_FALSE(CastRay(down, 5));
    EXPECT_FALSE(CastRay({{51, 10, 0}, Vec3::Down}));

    // The direction is not of unit length; from height 10 it meets the ground at x 10.
    const auto hit = CastRay({{0, 10, 0}, {1, -1, 0}}, Infinity, Layer::Ground);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(Distance(hit->point, {10, 0, 0}), 0, 1e-4);
    EXPECT_EQ(hit->normal, Vec3::Up);
}

TEST_F(PhysicsTest, APressReachesItsListenerThroughOtherCollidersAtSpeedZero) {
    Time::SetScale(0);
    const Camera& camera = AddCamera({}, 20);
    // This sphere surrounds the marker and has no listener, so the press must pass through it.
    Place("sensor", Layer::Sensor, {}, 8.f);
    Place("marker", Layer::Marker, {}).OnPress.Add(*this, [this] { heard += "pressed"; });
    InputFeed::TouchDown(0, camera.WorldToScreen({}).XY());
    EXPECT_EQ(HeardInAStep(), "pressed");
    // The touch is still down, but the press is not reported again.
    EXPECT_EQ(HeardInAStep(), "");
}

} // namespace
} // namespace orsk
