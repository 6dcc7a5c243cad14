#pragma once

namespace orsk {

/// How a motion gathers and loses speed. The back and elastic kinds overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float DefaultOvershoot = 1.70158f;

/// Exactly 0 at or before `t` = 0, and exactly 1 at or after 1. `overshoot` is for the back kinds.
float Eased(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace orsk
