#pragma once

#include "engine/base/ordered_map.h"

namespace orsk {

/// Every numeric property of a tower, spell or hero. Saves hold these, so never rename or reorder them.
enum class StatType {
    AreaOfEffect,
    AreaSize,
    Armor,
    ArmorPenetration,
    AttackSpeed,
    CastRange,
    ChainCount,
    Cooldown,
    CooldownReduction,
    CritChance,
    CritDamage,
    CritMultiplier,
    Damage,
    DamageMultiplier,
    Duration,
    FalloutDamage,
    FastEnemyDamageMultiplier,
    FireRate,
    Health,
    Homing,
    IgniteDamage,
    IgniteDuration,
    InitDamage,
    Lifesteal,
    MagicResist,
    ManaCost,
    MarkDamageMultiplier,
    MaxDamage,
    MaxHealth,
    MovementSpeed,
    MultiShot,
    PierceCount,
    ProjectileSpeed,
    Range,
    ShieldBreakMultiplier,
    ShieldDamageMultiplier,
    SlowRatio,
};

using StatMap = OrderedMap<StatType, float>;

} // namespace orsk
