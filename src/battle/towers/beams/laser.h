#pragma once

#include "battle/towers/beams/laser_ornaments.h"
#include "battle/towers/beams/laser_template.h"
#include "engine/physics/queries.h"

namespace orsk {

class Polyline;

/// Draws a beam from one object to another. It flares up when switched on, and shrinks away when switched off.
///
/// With a camera as its end point it aims at the pointer instead. It deals no damage.
class LaserScript final : public Component {
public:
    explicit LaserScript(const LaserTemplate& recipe);

    Ref<Object> firePoint;
    /// Without one, the beam ends where it last did.
    Ref<Object> endPoint;

    /// Leaves the beam where it is. Harmless while it is on.
    void EnableLaser();
    /// Places the beam between its points.
    void UpdateLaser();
    /// It comes on after a moment, follows its points for that long, and goes off. Shots that overlap are one.
    void ShootLaser(float duration);
    /// Holds a beam that is on at that place, then switches it off.
    void ShootLaserAtFixedPoint(Vec3 targetPosition, float duration);
    /// It shrinks, and after `timer` seconds is gone.
    void DisableLaserCaller(float timer);

    /// Flares up from its present width.
    void GrowLaserCaller();
    /// Shrinks to nothing, and stays switched on.
    void ShrinkLaserCaller();
    /// From now until it has gone off, it follows its points by itself.
    void UpdateLaserContinuously() { follows = true; }
    /// Scales its lines and effects, on top of its template's size.
    void Resize(float factor);
    /// Until it is next placed, it goes without its last reflection.
    void RemoveLastPositionLRs();

    bool IsShown() const { return phase != Phase::Off; }
    /// The fire point, the end, and the end of each reflection.
    const std::vector<Vec3>& Points() const;
    const std::vector<Ref<Polyline>>& Lines() const { return lineRenderers; }
    /// Whether the ray to the pointer has hit something.
    bool GetCollisionStatus() const { return isColliding; }
    LaserOrnaments& Ornaments() { return ornaments; }

private:
    enum class Phase { Off, Growing, Settling, Steady, Shrinking };

    struct TimedShot {
        double start;
        double end;
    };

    void LateUpdate() override;
    void Disabled() override;

    void SetPhase(Phase next);
    void StepWidths();
    void AimAtPointer(const Ray& ray, Vec3 from);
    void Reflect(Vec3 direction, Vec3 normal);
    void Show();

    const LaserTemplate& data;
    std::vector<Ref<Polyline>> lineRenderers;
    LaserOrnaments ornaments;
    std::vector<LaserSegment> segments;

    Phase phase = Phase::Off;
    std::optional<TimedShot> shot;
    std::optional<double> fixedUntil;
    double nextWidthStep = 0;
    double offTime = 0;
    float scale = 1;
    bool follows = false;
    bool isColliding = false;
};

/// Gives `firePoint` a child with a laser that starts there.
LaserScript& AddLaser(const LaserTemplate& recipe, Object& firePoint);

} // namespace orsk
