#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace orsk {

class Image;
class Widget;

/// Each time it is shown, a hero's silhouette swells into view, takes on its colours and jolts.
class HeroUnlockAnimationUI final : public Component {
public:
    Ref<Widget> mainContainer;
    Ref<Image> heroImage;

    float entranceDuration = 0.5f;
    Ease entranceEase = Ease::OutBack;
    float colorDuration = 1;
    Ease colorEase = Ease::Linear;
    Vec3 punchStrength = Vec3::All(0.2f);
    float punchDuration = 0.4f;
    int vibrato = 10;
    float elasticity = 1;

private:
    void Enabled() override;
    void Disabled() override { reveal.Kill(); }

    Tween reveal;
};

} // namespace orsk
