#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace orsk {

class Image;
class Label;
class Sprite;
class Widget;

/// The wrapping that rewards come in: a chest, or a summoning crystal.
struct Present {
    Ref<const Sprite> closed;
    Ref<const Sprite> opened;
    /// Of the light that breaks out of it.
    Color glow;
    /// Shown once it is open.
    std::string caption;
};

/// Opens a present over the whole screen: it lands, rattles and bursts. A tap cuts that short.
class PresentView final : public Component {
public:
    Ref<Widget> screen;
    Ref<Widget> stage;

    /// Ends when the screen is hidden again.
    Routine Open(Present present);
    void Hide();
    bool IsShown() const;

private:
    void Burst(const Present& present, Image& picture);
};

PresentView& AddPresentView(Object& canvas);

/// Sunbeams that turn slowly behind whatever is added to `parent` after them.
Image& AddTurningRays(Object& parent, float size, Color color);
/// Throws a ring of twinkles out from the middle of `parent`.
void ScatterTwinkles(Object& parent, float reach, Color color);
/// The same, with a ring of light.
void Sparkle(Object& parent, float reach, Color color);

} // namespace orsk
