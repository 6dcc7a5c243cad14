/*
 * Reads the definitions of enemies from content, links them and checks them. `Fields` binds each
 * content key to a member, `Loaded` fills in the pool key and points the prefab back at its
 * definition, and `Check` relies on both being done.
 */
#include "battle/enemies/enemy_definition.h"

#include "battle/enemies/enemy_template.h"
#include "battle/enemies/loot/enemy_loot.h"
#include "core/common/defaults.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"
#include "progress/campaign/level_database.h"

namespace orsk {

void EnemyVitalDataSO::Fields(Archive& a) {
    a("MovementSpeed", MovementSpeed)("AttackRate", AttackRate)("Damage", Damage)("Health", Health);
    a("livesTaken", livesTaken)("turnSpeed", turnSpeed)("attackDistance", attackDistance);
    a("critChance", critChance)("critAttackMultiplier", critAttackMultiplier);
    a("TierHPStep", TierHPStep)("TierXPStep", TierXPStep);
    a("TierLootChanceStep", TierLootChanceStep)("TierLootAmountStep", TierLootAmountStep);
    a("bounty", bounty)("TierBountyStep", TierBountyStep)("BaseXP", BaseXP);
    a("physicalArmor", physicalArmor)("magicResistance", magicResistance)("Power", Power);
}

void EnemyVitalDataSO::Check(Problems& problems) const {
    problems.Require(Health > 0 && MovementSpeed > 0 && turnSpeed > 0,
                     "Health, MovementSpeed and turnSpeed must be above 0");
    // `CastleReach` is a third of this, so 6 gives a reach of 2 at the gate.
    problems.Require(attackDistance >= 6, "with an attackDistance under 6 it cannot reach the gate from its lane");
}

void EnemyInnitDataSO::Fields(Archive& a) {
    a.Require("EnemyPrefab", EnemyPrefab).Require("EnemyVitalData", EnemyVitalData).Require("LootData", LootData);
    a("PoolKey", PoolKey).Require("enemyIcon", enemyIcon)("IsBoss", IsBoss)("Power", Power)("role", role);
}

void EnemyInnitDataSO::Loaded() {
    FillEmpty(AssetName(), PoolKey);
    // A prefab has room for one definition. Where two enemies name the same prefab, the later to
    // load takes it, and the other then fails the first test in `Check`.
    EnemyPrefab->definition = this;
}

void EnemyInnitDataSO::Check(Problems& problems) const {
    problems.Require(EnemyPrefab->definition == this, "its EnemyPrefab belongs to another enemy too");
    problems.Require(IsBoss == EnemyPrefab->IsBoss(), "IsBoss must be set exactly when its EnemyPrefab is a boss's");
    for (const EnemyInnitDataSO& other : Assets::All<EnemyInnitDataSO>()) {
        // Each enemy is held against the whole set, itself excepted, so both sides of a clash are
        // reported.
        problems.Require(&other == this || other.PoolKey != PoolKey, "{0} has the same PoolKey", other.AssetName());
    }
}

void EnemyMapping::Fields(Archive& a) { a.Require("key", key).Require("enemyData", enemyData); }

void EnemyDictionarySO::Fields(Archive& a) { a("mappings", mappings); }

} // namespace orsk
