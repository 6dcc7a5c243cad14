#include "battle/castle/castle_health.h"
#include "battle/enemies/damagable_sensor.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/base_hero.h"
#include "battle/waves/wave_path.h"
#include "core/animation/animator_references.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace orsk {

// What an enemy does with its frame: it walks its lane, besieges a castle, or fights the hero that holds it.

namespace {

/// In degrees, at each decision.
constexpr float TurnToHero = 60;
/// Waypoints a little to the side still count as ahead.
constexpr float AheadDot = -0.3f;
/// The square of the cosine of a degree: nearer its way than that, an enemy has finished turning.
constexpr float FacingCosine = 0.9997f;

} // namespace

void EnemyMotor::Update() {
    lastPosition = Position();
    if (!isStunned && HasAlive()) {
        Act();
    }
    TellMotion();
}

void EnemyMotor::Act() {
    if (followsLane) {
        Walk();
    } else if (targetCastle) {
        Besiege();
    } else if (DecisionIsDue()) {
        // Without a hero it stands at the end of its lane, where the castle is already inside its sensor.
        heldByHero ? FightHero() : damagableSensor->Rescan();
    }
}

/// Besides every frame, at once where a stun comes or goes: a stunned enemy may be one that stands still.
void EnemyMotor::TellMotion() {
    if (const Motion now{isStunned, isMoving, movementSpeed, spawnSpeed}; toldMotion != now) {
        toldMotion = now;
        OnMotionChanged();
    }
}

bool EnemyMotor::DecisionIsDue() {
    if (Time::Now() - lastUpdateTime < updateInterval) {
        return false;
    }
    lastUpdateTime = Time::Now();
    return true;
}

// ---- The lane

void EnemyMotor::SetPath(const WavePath& path) {
    wavePath = path;
    pathWaypoints = path.GetRandomPath();
    WalkTo(0);
}

void EnemyMotor::StartFromNearestForwardWaypoint() {
    int nearest = -1;
    float least = Infinity;
    for (int i = 0; i < Count(pathWaypoints); ++i) {
        const Vec3 way = pathWaypoints[i] - Position();
        if (Dot(way.Normalized(), object.Forward()) >= AheadDot && way.Length() < least) {
            least = way.Length();
            nearest = i;
        }
    }
    // Past its last waypoint, that one is still the way to the castle.
    WalkTo(nearest < 0 ? Count(pathWaypoints) - 1 : nearest);
}

int EnemyMotor::NearestWaypoint() const {
    // Only those on either side of it: where a road crosses itself, the nearest of all may be a lap away.
    const int behind = Max(currentIndex - 1, 0);
    const auto distance = [this](int index) { return SqrDistance(pathWaypoints[index], Position()); };
    return pathWaypoints.empty() || distance(behind) <= distance(currentIndex) ? behind : currentIndex;
}

void EnemyMotor::WalkTo(int index) {
    if (pathWaypoints.empty()) {
        StopMoving();
        return;
    }
    currentIndex = Min(index, Count(pathWaypoints) - 1);
    isMoving = followsLane = true;
    Animate(AnimatorReferences::isRunningHash);
    OnMoveStarted();
}

void EnemyMotor::Walk() {
    const auto goal = [this] { return pathWaypoints[currentIndex].WithY(initialYPosition); };
    if (SqrDistance(lastPosition, goal()) <= waypointAccuracy * waypointAccuracy) {
        if (currentIndex + 1 == Count(pathWaypoints)) {
            StopMoving();
            OnArrived();
            return;
        }
        ++currentIndex;
    }
    TurnTowards(goal());
    object.SetPosition(MoveTowards(lastPosition, goal(), movementSpeed * Time::Delta()));
}

void EnemyMotor::StopMoving() {
    lastPosition = Position();
    isMoving = followsLane = false;
    Animate(AnimatorReferences::isIdleHash);
}

void EnemyMotor::TurnTowards(Vec3 point) {
    const Vec3 way = (point - Position()).WithY(0);
    if (way.SqrLength() <= 0.001f) {
        return;
    }
    // Most of a lane is straight, and an enemy that already faces its way has nothing to turn.
    if (const float facing = Dot(object.Forward(), way);
        facing > 0 && facing * facing >= FacingCosine * way.SqrLength()) {
        return;
    }
    object.SetRotation(Slerp(object.Rotation(), Quat::LookAlong(way), vitals->turnSpeed * Time::Delta()));
}

void EnemyMotor::Chase(Vec3 point) {
    isMoving = true;
    TurnTowards(point);
    object.SetPosition(MoveTowards(Position(), point.WithY(Position().y), movementSpeed * Time::Delta()));
}

// ---- The castle

void EnemyMotor::HandleEntityEnter(Object& entity) {
    if (auto* castle = entity.Get<CastleHealthComponent>(); castle && !heldByHero && !isStunned && !targetCastle) {
        TargetCastle(*castle);
    }
}

void EnemyMotor::TargetCastle(CastleHealthComponent& castle) {
    StopMoving();
    target = castle;
    targetCastle = castle;
    attackingCastle = false;
    OnAttackStarted();
}

void EnemyMotor::Besiege() {
    const Vec3 gate = targetCastle->attackPoint->Position();
    attackingCastle = FlatDistance(Position(), gate) <= vitals->CastleReach();
    if (attackingCastle) {
        isMoving = false;
        TurnTowards(targetCastle->Position());
        // It waits out a fall, so that a revived castle is attacked again.
        Animate(targetCastle->HasAlive() ? AnimatorReferences::isAttackingHash : AnimatorReferences::isIdleHash);
    } else if (DecisionIsDue()) {
        Animate(AnimatorReferences::isRunningHash);
        Chase(gate);
    }
}

void EnemyMotor::ForgetTarget() {
    target = nullptr;
    targetCastle = nullptr;
    attackingCastle = false;
    heldByHero = currentHero != nullptr;
}

void EnemyMotor::ActivateWeapon() {
    if (HasLivingTarget()) {
        const bool critical = vitals->critChance >= float(Random().Range(0, 100));
        target->TakeDamage(critical ? damage * vitals->critAttackMultiplier : damage, DamageType::Regular);
    }
}

// ---- The hero

void EnemyMotor::LockHero(BaseHero& hero) {
    if (currentHero) {
        return;
    }
    savedCastleTarget = std::exchange(targetCastle, nullptr);
    currentHero = hero;
    heldByHero = true;
    hero.currentTarget = this;
    hero.LockEnemy(*this);
    target = hero;
    StopMoving();
    OnAttackStarted();
}

void EnemyMotor::ReleaseHero() {
    if (BaseHero* hero = std::exchange(currentHero, nullptr)) {
        hero->UnlockEnemy();
    }
}

void EnemyMotor::UnlockHero() {
    ReleaseHero();
    heldByHero = false;
    if (CastleHealthComponent* castle = std::exchange(savedCastleTarget, nullptr)) {
        TargetCastle(*castle);
    } else if (!targetCastle) {
        LeaveCombat();
    }
}

void EnemyMotor::LeaveCombat() {
    ForgetTarget();
    if (auto* castle = pathWaypoints.empty() ? Find<CastleHealthComponent>() : nullptr) {
        TargetCastle(*castle);
        return;
    }
    if (!isStunned) {
        WalkTo(NearestWaypoint());
    }
    OnOutOfCombat();
}

void EnemyMotor::HandleEntityExit() {
    if (currentHero &&
        (!currentHero->HasAlive() || Distance(Position(), currentHero->Position()) > aggroRange * 1.5f)) {
        UnlockHero();
    }
}

void EnemyMotor::FightHero() {
    if (!currentHero || !currentHero->HasAlive() || !currentHero->object.IsActive()) {
        UnlockHero();
        return;
    }
    const Vec3 hero = currentHero->Position();
    if (Distance(Position(), hero) <= vitals->attackDistance) {
        isMoving = false;
        object.SetRotation(RotateTowards(object.Rotation(), Quat::LookAlong((hero - Position()).WithY(0)), TurnToHero));
        Animate(AnimatorReferences::isAttackingHash);
    } else if (!isMoving) {
        // One step, and then it waits for the hero to come.
        Animate(AnimatorReferences::isIdleHash);
        Chase(hero);
    }
}

// ---- Stuns

void EnemyMotor::OnEffectReceived(float duration) {
    if (!isStunned) {
        Stun(duration);
    }
}

void EnemyMotor::Stun(float duration) {
    if (!IsInPlay()) {
        return;
    }
    const bool wasAttacking = target;
    ForgetTarget();
    StopMoving();
    isStunned = true;
    Animate(AnimatorReferences::isStunnedHash);
    TellMotion();
    Run(stunRoutine, Recover(duration));
    if (wasAttacking) {
        OnAttackCanceled();
    }
}

Routine EnemyMotor::Recover(float duration) {
    co_await Seconds(duration);
    isStunned = false;
    StopMoving();
    if (currentHero) {
        target = currentHero.Get();
    } else if (!targetCastle) {
        WalkTo(NearestWaypoint() + 1);
        damagableSensor->Rescan();
    }
    TellMotion();
}

} // namespace orsk
