#pragma once

#include "engine/ui/button.h"

namespace orsk {

/// A control that is dragged left and right to choose a number.
class Slider : public Fluent<Slider, Control> {
public:
    Slider();

    Event<float> OnChanged;

    float Value() const { return value; }
    float MinValue() const { return low; }
    float MaxValue() const { return high; }
    /// From 0 to 1.
    float Share() const { return InverseLerp(low, high, value); }

    // Each clamps the value, and notifies if that changes it.
    Slider& SetValue(float wanted, Notify notify = Notify::Yes);
    Slider& SetRange(float min, float max);
    Slider& WholeNumbers();

protected:
    /// The stretch along which the middle of the handle moves.
    Rect Track() const;

    float handleWidth = 0;

private:
    void Follow(const PointerEvent& event);

    float value = 0;
    float low = 0;
    float high = 1;
    bool whole = false;
};

} // namespace orsk
