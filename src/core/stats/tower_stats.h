#pragma once

#include "engine/scene/layer.h"

namespace orsk {

class Archive;

/// The element of a tower.
enum class TowerType { Electric, Fire, Ice, Magic };

/// What a tower, or the castle's shooter, fights with.
struct TowerStats {
    float Range = 0;
    float Damage = 0;
    /// Seconds between two attacks: smaller is faster.
    float FireRate = 0;
    /// From 0 to 1.
    float critChance = 0;
    float critMultiplier = 0;
    LayerMask EnemyMask;
    TowerType towerType = TowerType::Electric;

    void Fields(Archive& a);
};

} // namespace orsk
