#pragma once

#include "engine/math/vector.h"

#include <string_view>

namespace orsk {

class Effect;

/// Plays an effect once, from the scene's pools: for what happens many times a second.
void PlayPooledEffect(const Effect& effect, Vec3 position, float scale = 1, Quat rotation = {});
/// The named effect, as `SpawnEffect` would play it.
void PlayPooledEffect(std::string_view name, Vec3 position, float scale = 1, Quat rotation = {});

} // namespace orsk
