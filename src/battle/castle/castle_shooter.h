#pragma once

#include "battle/towers/tower_attack.h"
#include "engine/scene/component.h"

namespace orsk {

class Castle;
class Template;

/// The turret on a castle's roof, which turns to its target and shoots with the castle's damage.
class CastleProjectileLauncher final : public Component {
public:
    Ref<Castle> castle;
    Ref<Object> firePoint;
    Ref<const Template> projectilePrefab;
    float rotationSpeed = 5;
    int poolSize = 20;
    /// Its place in a volley: `OnAttackReady` waits half a second for each launcher before it.
    int targetIndex = 0;

    Object& ReturnFirePoint() const { return *firePoint; }
    void Launch(Object& target);
    /// Turns to the castle's target without shooting.
    void OnTargetDetected();
    /// Shoots at the castle's target when its turn in the volley comes.
    void OnAttackReady();
    /// Shakes, as a tower does when it grows.
    void UpdateLevel() const;

private:
    void Started() override;
    void Update() override;
    Routine FireInTurn();

    Ref<Object> currentTarget;
};

/// Hands each attack of the castle to its launcher.
class CastleAttackStrategy final : public Component, public ITowerAttackStrategy {
public:
    Ref<CastleProjectileLauncher> projectileLauncher;

    std::string_view PrintDebugKey() const override { return "CastleAttack"; }
    void Attack(Object& target) override;
};

/// Changes a castle's range and pace for a while. What it restores includes the player's upgrades.
class CastleStatModifier final : public Component {
public:
    explicit CastleStatModifier(Castle& owner) : castle(owner) {}

    void SetRange(float newRange);
    void ModifyRange(float factor);
    void ResetRange() { SetRange(originalRange); }
    void SetFireRate(float newFireRate);
    void ResetFireRate() { SetFireRate(originalFireRate); }

private:
    void Created() override;

    Castle& castle;
    float originalRange = 0;
    float originalFireRate = 0;
};

/// Gives the castle its attack loop and its turret.
void ArmCastle(Castle& castle, const Template& projectilePrefab);

} // namespace orsk
