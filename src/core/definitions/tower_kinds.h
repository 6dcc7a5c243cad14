#pragma once

#include "core/definitions/tower_definition.h"

namespace orsk {

/// Single arrows that can strike critically.
class ArcherTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 8;
    float baseFireRate = 1.5f;
    float baseRange = 12;
    float critChance = 0.2f;
    float critMultiplier = 2;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// Lobbed bombs that hurt all around the impact.
class BomberTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 10;
    float baseFireRate = 1;
    float baseRange = 10;
    float areaSize = 5;
    float falloutDamage = 0.5f;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// A jet of fire that leaves its targets burning.
class FlameTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 8;
    float baseRange = 10;
    float baseFireRate = 1;
    float igniteDuration = 3;
    float igniteDamage = 2;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// A slam of the ground around the tower.
class HammerTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 15;
    float baseRange = 8;
    float baseFireRate = 0.8f;
    float areaSize = 6;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// Missiles that follow and mark their target.
class HomingRocketTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 10;
    float baseRange = 15;
    float baseFireRate = 1;
    float homing = 1;
    float markDamageMultiplier = 0.25f;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// Frost that slows. Its instances hold only the slow; the rest comes from `baseStats`.
class IceTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float slowRatio = 0.3f;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// A beam that grows stronger on one target and can chain.
class MagicTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 12;
    float baseFireRate = 1;
    float baseRange = 15;
    float chainCount = 1;
    float initDamage = 10;
    float maxDamage = 20;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// Orbs that burst on impact.
class OrbTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 12;
    float baseRange = 14;
    float baseFireRate = 0.8f;
    float falloutDamage = 0.5f;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

/// Lightning that strikes several enemies at once.
class TeslaTowerDefinitionSO final : public TowerDefinitionSO {
public:
    float baseDamage = 10;
    float baseRange = 12;
    float baseFireRate = 1.2f;
    float areaSize = 4;
    int multiShot = 4;

    StatMap GetInitializationStats() const override;
    void Fields(Archive& a) override;
};

} // namespace orsk
