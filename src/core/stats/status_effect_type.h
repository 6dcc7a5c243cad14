#pragma once

namespace orsk {

/// What a hit leaves on its target. Bleed and Poison have no rule.
enum class StatusEffectType { None, Electric, Burn, Freeze, Weak, Bleed, Poison, Mark };

} // namespace orsk
