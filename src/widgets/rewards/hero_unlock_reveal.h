#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {

class Image;
class Widget;

/// Each time it is shown, a hero's silhouette swells into view, takes on its colours and jolts.
class HeroUnlockAnimationUI final : public Component {
public:
    Ref<Widget> mainContainer;
    Ref<Image> heroImage;

private:
    void Enabled() override;
    void Disabled() override { reveal.Kill(); }

    Tween reveal;
};

} // namespace orsk
