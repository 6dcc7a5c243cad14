#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// The navigation agent: walks its object over the `WalkableArea` in game time, keeping its height.
class Walker final : public Component {
public:
    float speed = 3.5f;
    /// Degrees a second. At 0 the facing is left alone.
    float turnSpeed = 720;
    float stoppingDistance = 0;

    /// Finds the path at once. An unreachable point becomes the nearest reachable one. It does not undo `Stop`.
    void SetDestination(Vec3 point);
    /// Where the path ends; the object's own position when there is none.
    Vec3 Destination() const { return HasPath() ? corners.front() : Position(); }
    bool HasPath() const { return !corners.empty(); }
    /// Along the path; 0 when there is none.
    float RemainingDistance() const;
    void ClearPath();

    /// Stands still, keeping the path.
    void Stop() { stopped = true, velocity = {}; }
    void Resume() { stopped = false; }
    bool IsStopped() const { return stopped; }
    Vec3 Velocity() const { return velocity; }

    /// Jumps to the nearest walkable point and forgets the path.
    void PlaceAt(Vec3 point);

private:
    friend class Navigation;

    void Created() override;
    void Disabled() override { ClearPath(); }
    void Walk(float seconds);

    /// The next one is last.
    std::vector<Vec3> corners;
    Vec3 velocity;
    bool stopped = false;
};

} // namespace orsk
