#pragma once

#include "core/definitions/definition.h"

namespace orsk {

class Object;
class Tower;
struct Vec3;

/// An effect that a player, hero, boss, tower or card sets off in a level.
///
/// One asset serves every user for the whole run, so what it keeps between aiming and running belongs to the latest
/// use. Refer to one with a `Ref` that is not const.
class AbilityStrategySO : public Asset, public virtual IDefinition {
public:
    /// The asset's name unless content gives another.
    std::string abilityID;
    Ref<const Sprite> icon;
    /// Content may leave slots in it for the ability's own numbers.
    std::string description;
    RarityType rarity = RarityType::Common;

    const std::string& ID() const override { return abilityID; }
    const Sprite* Icon() const override { return icon; }
    RarityType definitionRarity() const final { return rarity; }
    const std::string& Description() const { return description; }

    /// Runs the effect. The anchor is the caster: a hero's cast point, a boss, a tower, the card hand.
    virtual void ExecuteAbility(Object& anchor) = 0;

    /// The keys are "abilityID", "icon", "Description" and "definitionRarity".
    void Fields(Archive& a) override;
    void Loaded() override;
};

/// An ability that waits for a point on the ground, given just before it runs.
class IExecutableOnGround {
public:
    virtual ~IExecutableOnGround() = default;
    virtual void SetPosition(Vec3 position) = 0;
};

/// An ability that waits for a tower, given just before it runs.
class IExecutableOnTower {
public:
    virtual ~IExecutableOnTower() = default;
    virtual void SetTargetTower(Tower& tower) = 0;
};

/// An ability aimed at a build node.
class IExecutableOnNode {
public:
    virtual ~IExecutableOnNode() = default;
    virtual Object* GetTargetTowerTransform() const = 0;
};

/// Marks an ability that is aimed at an enemy.
class IExecutableOnMotor {};
/// Marks an ability that may be cast again and again.
class IRepeatable {};

} // namespace orsk
