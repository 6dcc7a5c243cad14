/*
 * Moves agents along their paths once per step. Each walker lists itself with Navigation when
 * created, and Navigation calls Walk on those that are active and enabled. SetDestination stores
 * the corners goal first, so that Walk can take the next one cheaply off the back.
 */
#include "engine/navigation/walker.h"

#include "engine/navigation/walkable_area.h"
#include "engine/scene/system.h"

namespace orsk {

/// Moves the walkers, after the updates have told them where to go.
class Navigation final : public System {
public:
    Navigation() : System(Phase::Navigation) {}

    void Step() override {
        // Entries that have become null must go before the loop dereferences them. Disabled
        // walkers stay listed, because they register only at creation.
        std::erase(walkers, nullptr);
        for (Walker* walker : walkers) {
            // Walk divides by the time passed, so a step of 0 must not reach it.
            if (Time::Delta() > 0 && walker->IsActiveAndEnabled()) {
                walker->Walk(Time::Delta());
            }
        }
    }

    std::vector<Ref<Walker>> walkers;
};

void Walker::Created() { PerRun<Navigation>().walkers.emplace_back(this); }

void Walker::SetDestination(Vec3 point) {
    if (const WalkableArea* area = WalkableArea::Instance()) {
        area->FindPath(Position(), point, corners);
        std::ranges::reverse(corners);
    } else {
        corners.assign(1, point.WithY(Position().y));
    }
}

float Walker::RemainingDistance() const {
    float distance = 0;
    for (int i = 0; i < Count(corners); ++i) {
        // The last element is the corner ahead, so its distance is measured to the walker itself.
        distance += FlatDistance(corners[i], i + 1 < Count(corners) ? corners[i + 1] : Position());
    }
    return distance;
}

void Walker::ClearPath() {
    corners.clear();
    velocity = {};
}

void Walker::PlaceAt(Vec3 point) {
    const WalkableArea* area = WalkableArea::Instance();
    object.SetPosition(area ? area->NearestWalkable(point) : point);
    ClearPath();
}

void Walker::Walk(float seconds) {
    velocity = {};
    if (stopped || !HasPath()) {
        return;
    }
    const Vec3 start = Position();
    // The stopping distance is measured along the path, not straight to the goal.
    const float wayLeft = Max(RemainingDistance() - stoppingDistance, 0);
    const bool arrives = wayLeft <= speed * seconds;
    Vec3 position = start;
    for (float stride = Min(wayLeft, speed * seconds); stride > 0 && HasPath();) {
        const Vec3 corner = corners.back().WithY(start.y);
        const float distance = Distance(position, corner);
        position = MoveTowards(position, corner, stride);
        stride -= distance;
        // What is left of the stride carries over: with a stride of 1 and a corner 0.4 away, 0.6
        // goes towards the next corner.
        if (stride >= 0) {
            corners.pop_back();
        }
    }
    // With a stopping distance, corners are still left on arrival; dropping them ends the path.
    if (arrives) {
        corners.clear();
    }

    object.SetPosition(position);
    // This comes from the distance really covered, so it falls below `speed` when a corner is cut
    // short or the walk ends.
    velocity = (position - start) / seconds;
    if (turnSpeed > 0 && velocity.SqrLength() > 1e-4f) {
        object.SetRotation(RotateTowards(object.Rotation(), Quat::LookAlong(velocity), turnSpeed * seconds));
    }
}

} // namespace orsk
