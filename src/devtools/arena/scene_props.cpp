/*
 * Holds small, independent components for dressing and testing a scene. The follower and the gizmo
 * share one wire helper for their lines, while the others act on a key or a call. Only the
 * follower carries progress from frame to frame, as the index of its next waypoint.
 */
#include "devtools/arena/scene_props.h"

#include "battle/enemies/status/status_effect_bar.h"
#include "core/pools/object_pool_manager.h"
#include "engine/effects/ribbon.h"
#include "engine/input/input.h"
#include "engine/models/mesh_builder.h"
#include "engine/render/world_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/log.h"
#include "engine/time/time.h"
#include "widgets/kit/theme.h"

namespace orsk::dev {
namespace {

void DrawWire(WorldList& list, std::span<const Vec3> points, Color color) {
    DrawRibbon(list, points, {.width = 0.15f, .core = 0, .stamp = Stamp::Solid}, {color});
}

} // namespace

void WaypointFollower::Update() {
    if (waypoints.empty()) {
        return;
    }
    const Vec3 goal = waypoints[current]->Position();
    // Exactly on the goal there is no direction to look along, so the turn is skipped.
    if (const Vec3 direction = (goal - Position()).Normalized(); direction != Vec3::Zero) {
        // Turns by a share of the angle that is left: at a speed of 5 and a frame of 0.02 seconds,
        // a tenth of it. The walker then moves along its own forward, not straight at the goal,
        // and so rounds its corners in a curve.
        object.SetRotation(Slerp(object.Rotation(), Quat::LookAlong(direction), rotateSpeed * Time::Delta()));
    }
    object.Translate(object.Forward() * (moveSpeed * Time::Delta()));
    if (Distance(Position(), goal) < reachDistance) {
        // Wraps to the start: with four waypoints, index 3 is followed by 0.
        current = (current + 1) % Count(waypoints);
    }
}

void WaypointFollower::Draw(WorldList& list) const {
    // Starts at 1, as each line joins a waypoint to the one before it. The way back from the last
    // to the first is not drawn.
    for (int i = 1; i < Count(waypoints); ++i) {
        const Vec3 lift = Vec3::Up * WorldList::GroundLift;
        DrawWire(list, std::array{waypoints[i - 1]->Position() + lift, waypoints[i]->Position() + lift}, Color::Green);
    }
}

WaypointFollower& AddPatrol(Object& walker, Vec3 center, float reach) {
    auto& follower = walker.Add<WaypointFollower>();
    Object& route = NewObject("Route", center);
    // The corners go round the square, so each leg is a side. In another order some legs would cut
    // across the middle.
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        follower.waypoints.emplace_back(route.AddChild("Waypoint", Vec3::FromXZ(corner * reach)));
    }
    // The walker starts on the first waypoint, so it counts as reached almost at once and the walk
    // heads for the second.
    walker.SetPosition(follower.waypoints.front()->Position());
    return follower;
}

GizmoDebugger::GizmoDebugger(float reach, Color color) : radius(reach), gizmoColor(color) {
    Mesh mesh;
    // Built once at unit size. Draw scales it by the radius, so a changed radius needs no new
    // mesh.
    AddShape(mesh, Solid::Sphere(Vec3::One, 12), Pose{}, Paint{});
    ball = Share(std::move(mesh));
}

void GizmoDebugger::Draw(WorldList& list) const {
    constexpr int Sides = 32;
    // Each spoke is perpendicular to its axis, so turning it traces a full circle around the
    // centre.
    for (const auto& [axis, spoke] :
         {std::pair{Vec3::Up, Vec3::Right}, {Vec3::Right, Vec3::Forward}, {Vec3::Forward, Vec3::Up}}) {
        std::array<Vec3, Sides + 1> circle;
        // One point more than there are sides, 11.25 degrees apart: the last falls on the first
        // and closes the ring.
        for (int i = 0; i <= Sides; ++i) {
            circle[i] = Position() + Quat::AngleAxis(360.f * float(i) / Sides, axis) * spoke * radius;
        }
        DrawWire(list, circle, gizmoColor);
    }
    if (drawSphere) {
        list.AddMesh(ball, {Position(), {}, Vec3::All(radius)}, {.tint = gizmoColor, .castsShadow = false});
    }
}

void TestPoolableBarUI::Update() {
    if (Input::DevKeyDown(Key::X)) {
        Object& dial =
            ObjectPoolManager::Instance()->GetObject(Assets::Get<Template>(StatusBarPoolKey), parentObject->Position());
        dial.SetParent(parentObject);
        // A dial shows nothing until it has a picture.
        dial.Get<StatusEffectProgressBarUI>()->Setup(Picture("flame").sprite);
    }
}

void TestSceneLoad::LoadScene() const {
    // An empty name gets its own message, apart from that for a name no scene has.
    if (sceneName.empty()) {
        Log::Error("Scene name is not set. Please assign a scene name.");
    } else if (Scenes::Exists(sceneName)) {
        Scenes::Load(sceneName);
    } else {
        Log::Error("Failed to load scene '{0}': there is no such scene.", sceneName);
    }
}

void ToggleObject::Toggle() const {
    if (targetObject) {
        targetObject->SetActive(!targetObject->IsActiveSelf());
    }
}

} // namespace orsk::dev
