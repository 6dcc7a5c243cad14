#pragma once

#include "core/definitions/enemy_profile.h"
#include "engine/base/ref.h"
#include "engine/data/asset.h"

#include <string>
#include <vector>

namespace orsk {

class EnemyTemplate;
class LootDataSO;
class Sprite;
enum class EnemyIndexType;

/// The numbers of a kind of enemy, at tier 1.
class EnemyVitalDataSO final : public Asset {
public:
    float MovementSpeed = 0;
    /// Only rates the enemy: its attack clip sets the pace of its blows.
    float AttackRate = 0;
    float Damage = 0;
    float Health = 0;
    /// What a `MainFortress` loses when this enemy gets through.
    int livesTaken = 0;
    float turnSpeed = 0;
    /// The reach on a hero. A third of it is the reach on a castle.
    float attackDistance = 0;
    /// In percent.
    float critChance = 0;
    float critAttackMultiplier = 0;
    // What each tier above the first adds, as a share.
    float TierHPStep = 0.2f;
    float TierXPStep = 0.3f;
    float TierLootChanceStep = 0.05f;
    float TierLootAmountStep = 0.1f;
    // A designer's ratings of the kind. No rule of damage or loot reads them.
    int bounty = 0;
    float TierBountyStep = 0.3f;
    float BaseXP = 10;
    float physicalArmor = 0;
    float magicResistance = 0;
    float Power = 0;

    float CastleReach() const { return attackDistance / 3; }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// A kind of enemy, as waves name it.
class EnemyInnitDataSO final : public EnemyProfile {
public:
    Ref<EnemyTemplate> EnemyPrefab;
    Ref<const EnemyVitalDataSO> EnemyVitalData;
    Ref<const LootDataSO> LootData;
    /// The asset's name unless content gives another.
    std::string PoolKey;
    Ref<const Sprite> enemyIcon;
    /// A boss is announced, and ignores the level's health and speed multipliers.
    bool IsBoss = false;
    /// A designer's rating, which no rule reads.
    float Power = 0;
    /// What it counts as in the enemy mix that the menu shows of a level.
    EnemyIndexType role{};

    const Sprite* Icon() const override { return enemyIcon; }
    float BaseHealth() const override { return EnemyVitalData->Health; }
    float BaseSpeed() const override { return EnemyVitalData->MovementSpeed; }

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

/// A name of the roster, and the enemy it stands for.
struct EnemyMapping {
    std::string key;
    Ref<const EnemyInnitDataSO> enemyData;

    void Fields(Archive& a);
};

/// A roster of enemies under names that people use.
class EnemyDictionarySO final : public Asset {
public:
    std::vector<EnemyMapping> mappings;

    void Fields(Archive& a) override;
};

} // namespace orsk
