/*
 * Gives each kind of tower its starting stats and its content fields. GetInitializationStats turns
 * a kind's members into a StatMap, which GameEntityInstanceData::InitializeFrom stores as the
 * BaseStats of a new copy, while Fields hands the same members to an Archive by name. A number
 * thus travels from the definition into the instances made from it. A new member has to be added
 * to both methods of its kind to make the whole trip.
 */
#include "core/definitions/tower_kinds.h"

#include "engine/data/archive.h"

namespace orsk {

using enum StatType;

// The map is built afresh from the members at each call, so InitializeFrom takes the values as
// they stand at that moment. With the header's defaults an archer starts with Damage 8, FireRate
// 1.5, Range 12, CritChance 0.2 and CritMultiplier 2.
StatMap ArcherTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage},
            {FireRate, baseFireRate},
            {Range, baseRange},
            {CritChance, critChance},
            {CritMultiplier, critMultiplier}};
}

void ArcherTowerDefinitionSO::Fields(Archive& a) {
    // This override hides the base method from virtual calls, so without this line whatever
    // TowerDefinitionSO archives would be skipped for archers. The other kinds chain up for the
    // same reason.
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseFireRate", baseFireRate)("baseRange", baseRange);
    a("critChance", critChance)("critMultiplier", critMultiplier);
}

StatMap BomberTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage},
            {FireRate, baseFireRate},
            {Range, baseRange},
            {AreaSize, areaSize},
            {FalloutDamage, falloutDamage}};
}

void BomberTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseFireRate", baseFireRate)("baseRange", baseRange);
    a("areaSize", areaSize)("falloutDamage", falloutDamage);
}

StatMap FlameTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage},
            {Range, baseRange},
            {FireRate, baseFireRate},
            {IgniteDuration, igniteDuration},
            {IgniteDamage, igniteDamage}};
}

void FlameTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseRange", baseRange)("baseFireRate", baseFireRate);
    a("igniteDuration", igniteDuration)("igniteDamage", igniteDamage);
}

StatMap HammerTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage}, {Range, baseRange}, {FireRate, baseFireRate}, {AreaSize, areaSize}};
}

void HammerTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseRange", baseRange)("baseFireRate", baseFireRate);
    a("areaSize", areaSize);
}

StatMap HomingRocketTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage},
            {Range, baseRange},
            {FireRate, baseFireRate},
            {Homing, homing},
            {MarkDamageMultiplier, markDamageMultiplier}};
}

void HomingRocketTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseRange", baseRange)("baseFireRate", baseFireRate);
    a("homing", homing)("markDamageMultiplier", markDamageMultiplier);
}

// Code that reads an instance's BaseStats cannot count on Damage, FireRate or Range being there
// for every tower: this map has a single entry, 0.3 by default.
StatMap IceTowerDefinitionSO::GetInitializationStats() const { return {{SlowRatio, slowRatio}}; }

void IceTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("slowRatio", slowRatio);
}

// chainCount is a float already, so it goes in without the cast that the Tesla tower's multiShot
// needs.
StatMap MagicTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage},     {FireRate, baseFireRate}, {Range, baseRange},
            {ChainCount, chainCount}, {InitDamage, initDamage}, {MaxDamage, maxDamage}};
}

void MagicTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseFireRate", baseFireRate)("baseRange", baseRange);
    a("chainCount", chainCount)("initDamage", initDamage)("maxDamage", maxDamage);
}

StatMap OrbTowerDefinitionSO::GetInitializationStats() const {
    return {{Damage, baseDamage}, {Range, baseRange}, {FireRate, baseFireRate}, {FalloutDamage, falloutDamage}};
}

void OrbTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseRange", baseRange)("baseFireRate", baseFireRate);
    a("falloutDamage", falloutDamage);
}

StatMap TeslaTowerDefinitionSO::GetInitializationStats() const {
    // The map takes floats while multiShot is a whole number, hence the cast: the default 4 is
    // stored as 4.0. Fields still archives the member as an int.
    return {{Damage, baseDamage},
            {Range, baseRange},
            {FireRate, baseFireRate},
            {AreaSize, areaSize},
            {MultiShot, static_cast<float>(multiShot)}};
}

void TeslaTowerDefinitionSO::Fields(Archive& a) {
    TowerDefinitionSO::Fields(a);
    a("baseDamage", baseDamage)("baseRange", baseRange)("baseFireRate", baseFireRate);
    a("areaSize", areaSize)("multiShot", multiShot);
}

} // namespace orsk
