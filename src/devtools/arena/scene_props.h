#pragma once

#include "engine/math/color.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace orsk::dev {

/// Walks its object round a loop of waypoints, turning as it goes, and draws the lines between them.
class WaypointFollower final : public Drawable {
public:
    std::vector<Ref<Object>> waypoints;
    float moveSpeed = 5;
    float rotateSpeed = 5;
    float reachDistance = 0.5f;

    void Draw(WorldList& list) const override;

private:
    void Update() override;

    int current = 0;
};

/// Makes the walker follow a square of new waypoints, each that far along both axes from the centre.
WaypointFollower& AddPatrol(Object& walker, Vec3 center, float reach);

/// Draws a wire sphere around its object.
class GizmoDebugger final : public Drawable {
public:
    explicit GizmoDebugger(float reach = 1, Color color = Color::White);

    float radius;
    Color gizmoColor;
    /// A solid one too.
    bool drawSphere = false;

    void Draw(WorldList& list) const override;

private:
    SharedMesh ball;
};

/// X takes a status dial from its pool, and puts it below a widget.
class TestPoolableBarUI final : public Component {
public:
    Ref<Object> parentObject;

private:
    void Update() override;
};

/// Loads a scene by its name, or logs why it cannot: the arena's Reload.
class TestSceneLoad final : public Component {
public:
    std::string sceneName;

    void LoadScene() const;
};

/// Shows or hides another object, such as the arena's dummy or its panel of tools.
class ToggleObject final : public Component {
public:
    Ref<Object> targetObject;

    void Toggle() const;
};

/// Lifts its object to the top of the scene as it starts.
class RemoveParentAtStart final : public Component {
    void Started() override { object.SetParent(nullptr); }
};

/// An empty stand-in among the arena's props.
class PoolTester final : public Component {};

} // namespace orsk::dev
