#pragma once

#include "engine/effects/ribbon.h"
#include "engine/render/drawable.h"

namespace orsk {

/// A line through points: a beam, a rope, a chain of lightning.
class Polyline final : public Drawable {
public:
    std::vector<Vec3> points;
    /// False when the points are in the object's own space.
    bool worldSpace = true;
    RibbonStyle style;
    /// Spread evenly from the first point to the last.
    std::vector<Color> colors{Color::White};
    /// Above 0 it crackles like lightning, straying this far.
    float jag = 0;

    void Draw(WorldList& list) const override;

private:
    mutable std::vector<Vec3> placed;
};

/// The fading streak behind a moving object. Deactivation clears it.
class MotionTrail final : public Drawable {
public:
    explicit MotionTrail(Color color = Color::White, float width = 0.5f, float seconds = 0.2f);

    /// How long, in game seconds, a point of it lasts.
    float lifetime;
    bool emitting = true;
    RibbonStyle style;
    /// From the head to the tail.
    std::vector<Color> colors;

    void Clear() { points.clear(), times.clear(); }
    void Draw(WorldList& list) const override;

private:
    void Disabled() override { Clear(); }
    void LateUpdate() override;

    // Newest first.
    std::vector<Vec3> points;
    std::vector<double> times;
};

/// Flashes lightning between two places. It fades and removes itself.
void SpawnLightning(Vec3 from, Vec3 to, Color color = Color::Hex(0x58B8FF), float width = 0.9f, float seconds = 0.25f);

} // namespace orsk
