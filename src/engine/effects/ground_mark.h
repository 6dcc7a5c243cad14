#pragma once

#include "engine/render/drawable.h"
#include "engine/render/world_list.h"

namespace orsk {

/// A round mark that lies level at its object's place: a range, a target, a progress ring, a scorch.
class GroundMark final : public Drawable {
public:
    explicit GroundMark(float reach = 1, Color tint = Color::White) : radius(reach), color(tint) {}

    /// Times the object's scale along x.
    float radius;
    Color color;
    /// The width of the rim in world units, whatever the radius.
    float rim = 0.28f;
    /// How strongly the inside is washed with the colour, most of all near the rim.
    float fill = 0.28f;
    /// The share of the rim that is drawn, clockwise from the far side.
    float progress = 1;
    /// Above 0, the rim is broken into this many dashes.
    int dashes = 0;
    /// A picture across the whole mark, such as `Target`, `Runes` or `Splat`.
    std::optional<Stamp> stamp;
    /// In degrees a real second.
    float spin = 0;
    /// From 0, paint, to 1, light.
    float glow = 0;
    int sortOrder = 0;

    void Draw(WorldList& list) const override;

private:
    /// A band from one radius and alpha to another, between two bearings.
    void DrawArc(WorldList& list, Vec2 radii, Vec2 alphas, float from, float to, Stamp profile) const;
    Vec3 Center() const { return Position().WithY(Max(Position().y, WorldList::GroundLift)); }
};

} // namespace orsk
