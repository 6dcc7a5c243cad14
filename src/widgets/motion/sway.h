#pragma once

#include "engine/tween/tween.h"

namespace orsk {

/// Has a tween go gently there and back until it is killed: every breath, bob and glow.
inline Tween Swaying(Tween oneWay) { return oneWay.Eased(Ease::InOutSine).Loops(Tween::Forever, Loop::BackAndForth); }

} // namespace orsk
