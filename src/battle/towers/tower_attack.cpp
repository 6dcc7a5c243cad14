/*
 * Runs the attack loop of a shooter. Targeting keeps the nearest living target in range, the
 * cooldown reports when it has run out, and the controller attacks once both are there, whichever
 * comes last. The stats are held by address, so a changed range counts from the next search on,
 * and they must live as long as the targeting uses them.
 */
#include "battle/towers/tower_attack.h"

#include "battle/enemies/damagable.h"
#include "engine/physics/queries.h"

namespace orsk {
namespace {

constexpr int MostCandidates = 20;

} // namespace

void TowerTargetingComponent::SearchTarget() {
    const Vec3 center = Center();
    Object* nearest = nullptr;
    float nearestDistance = Infinity;
    for (const Collider& collider : Overlap(center, Stats->Range, Stats->EnemyMask, MostCandidates)) {
        const IDamagable* damagable = collider.Get<IDamagable>();
        Object* candidate = damagable && damagable->HasAlive() ? damagable->DamagableTransform() : nullptr;
        if (!candidate) {
            continue;
        }
        // The overlap goes by colliders, but the range by the target's own position. With a range
        // of 5, a target whose edge is inside but whose position is 5.4 away is passed over.
        if (const float distance = Distance(center, candidate->Position());
            distance <= Stats->Range && distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }

    if (!nearest) {
        DropTarget();
    } else if (nearest != CurrentTarget) {
        // Set before the event, because the controller reads `CurrentTarget` when it answers. A
        // target that stays the nearest raises no event again.
        CurrentTarget = nearest;
        OnTargetAcquired(*nearest);
    }
}

void TowerTargetingComponent::ValidateCurrentTarget() {
    if (CurrentTarget && !IsInRange(*CurrentTarget)) {
        DropTarget();
    }
}

bool TowerTargetingComponent::IsInRange(const Object& target) const {
    return Distance(Center(), target.Position()) <= Stats->Range;
}

bool TowerTargetingComponent::CanHit(const Object* target) const {
    const IDamagable* damagable = target && target->IsActive() ? target->Get<IDamagable>() : nullptr;
    return damagable && damagable->HasAlive() && IsInRange(*target);
}

void TowerTargetingComponent::DropTarget() {
    // Clears the target before telling anyone, and stays silent if there was none, so each loss is
    // reported once.
    if (std::exchange(CurrentTarget, nullptr)) {
        OnTargetLost();
    }
}

void TowerCooldownComponent::Update() {
    if (cooldown > 0) {
        cooldown -= Time::Delta();
    } else if (isInitialized && !isReady && Time::Delta() > 0) {
        isReady = true;
        OnCooldownReady();
    }
}

void TowerAttackController::Enabled() {
    Cooldown->OnCooldownReady.Add(*this, &TowerAttackController::TryAttack);
    Targeting->OnTargetAcquired.Add(*this, &TowerAttackController::OnTargetAcquired);
}

void TowerAttackController::Disabled() {
    Cooldown->OnCooldownReady.RemoveAll(*this);
    Targeting->OnTargetAcquired.RemoveAll(*this);
}

void TowerAttackController::OnTargetAcquired() {
    if (Cooldown->IsReady()) {
        TryAttack();
    }
}

void TowerAttackController::TryAttack() {
    // Without a target the cooldown is not reset. It stays ready, and the next target acquired is
    // attacked at once.
    if (Object* target = Targeting->CurrentTarget) {
        AttackStrategy->Attack(*target);
        Cooldown->ResetCooldown();
    }
}

TowerAttackController& AddAttackLoop(Object& shooter, const TowerStats& stats) {
    const Wiring wiring;
    auto& targeting = shooter.Add<TowerTargetingComponent>();
    targeting.Stats = &stats;
    auto& cooldown = shooter.Add<TowerCooldownComponent>();
    auto& controller = shooter.Add<TowerAttackController>();
    // Both must be set before the controller's `Enabled` runs, which subscribes to their events.
    // `AttackStrategy` is left for the caller to set before the first attack.
    controller.Targeting = targeting;
    controller.Cooldown = cooldown;
    return controller;
}

} // namespace orsk
