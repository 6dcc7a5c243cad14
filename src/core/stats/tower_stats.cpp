/*
 * Lists a tower's combat values for the archive, under keys spelled exactly like the members.
 */
#include "core/stats/tower_stats.h"

#include "engine/data/archive.h"

namespace orsk {

void TowerStats::Fields(Archive& a) {
    a("Range", Range)("Damage", Damage)("FireRate", FireRate)("critChance", critChance);
    a("critMultiplier", critMultiplier)("EnemyMask", EnemyMask)("towerType", towerType);
}

} // namespace orsk
