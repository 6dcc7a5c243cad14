#pragma once

#include "engine/ui/widget.h"

namespace orsk {

/// A bar whose lost part lingers, pale, and then drains. It costs nothing until it is drawn.
class HealthBar final : public Fluent<HealthBar> {
public:
    explicit HealthBar(Color fill) : fillColor(fill) {}

    Color fillColor;

    float Value() const { return value; }
    /// How far the pale part reaches.
    float Trail() const;
    /// From 0 to 1. A loss leaves a trail.
    void SetValue(float share);
    /// Leaves no trail.
    void Reset(float share = 1) { value = trailStart = Clamp01(share); }

private:
    void Draw(DrawList& list) const override;

    float value = 1;
    float trailStart = 1;
    float changedAt = 0;
};

} // namespace orsk
