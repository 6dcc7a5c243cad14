/*
 * Turns the pointer's place along the track into a number. Presses and drags both reach Follow,
 * and whatever changes the value passes through SetValue, which clamps, rounds and notifies.
 */
#include "engine/ui/slider.h"

namespace orsk {

Slider::Slider() {
    Pointer().OnDown.Add(*this, &Slider::Follow);
    Pointer().OnDrag.Add(*this, &Slider::Follow);
    Pointer().dragDirection = Direction::Horizontal;
}

Slider& Slider::SetValue(float wanted, Notify notify) {
    // NaN differs even from itself, so once stored it would count as a change at every call.
    wanted = Clamp(std::isnan(wanted) ? low : wanted, low, high);
    wanted = whole ? std::nearbyint(wanted) : wanted;
    if (std::exchange(value, wanted) != wanted && notify == Notify::Yes) {
        OnChanged(wanted);
    }
    return *this;
}

Slider& Slider::SetRange(float min, float max) {
    low = min;
    high = max;
    return SetValue(value);
}

Slider& Slider::WholeNumbers() {
    whole = true;
    return SetValue(value);
}

Rect Slider::Track() const { return Insets(handleWidth / 2, 0).Shrink(DrawnRect()); }

void Slider::Follow(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        const float x = PixelsToLocal(event.position).x;
        // On a track from 20 to 120 with a range of 0 to 10, an x of 57 gives 3.7, or 4 in whole
        // numbers.
        SetValue(Lerp(low, high, InverseLerp(Track().min.x, Track().max.x, x)));
    }
}

} // namespace orsk
