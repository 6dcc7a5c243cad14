#pragma once

#include "engine/math/spline.h"
#include "engine/scene/component.h"

namespace orsk {

class Polyline;

/// Draws the first part of a path as a line, in its object's own space.
class SplinePathReveal final : public Component {
public:
    Spline splineContainer;
    /// The object's own line when unset.
    Ref<Polyline> lineRenderer;
    int samples = 200;
    /// The share of the path that shows.
    float visibleT = 0;
    Event<> onRevealReset;

    void SetProgress01(float t);
    /// Calls off a pending `ResetAfter`.
    void Stop() { pendingReset.Stop(); }
    /// Empties the line.
    void ResetReveal();
    void ResetAfter(float seconds);

private:
    void Started() override;
    void Draw();

    std::vector<Vec3> sampled;
    RoutineHandle pendingReset;
};

} // namespace orsk
