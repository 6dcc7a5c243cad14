/*
 * Arms a castle with a turret, an attack loop and a modifier of its stats. Attacks reach the
 * launcher by two ways: the strategy shoots at the target it is handed at once, while
 * `OnAttackReady` takes the target from the castle's targeting and waits for its turn. Both end in
 * `Launch`, and `Update` keeps the turret facing the last target.
 */
#include "battle/castle/castle_shooter.h"

#include "battle/castle/castle.h"
#include "battle/towers/projectiles/projectile.h"
#include "core/pools/object_pool_manager.h"
#include "engine/audio/audio.h"
#include "engine/models/model_view.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace orsk {

namespace {

constexpr double VolleyGap = 0.5;
/// Over the gate.
constexpr Vec3 TurretPlace{0, 3.9f, 4.8f};

} // namespace

void CastleProjectileLauncher::Started() {
    ObjectPoolManager::Instance()->CreatePool(projectilePrefab->AssetName(), *projectilePrefab, poolSize, 2 * poolSize);
}

void CastleProjectileLauncher::Update() {
    if (!currentTarget || !currentTarget->IsActive()) {
        // Height is left out so that the turret only turns sideways. A target straight above or
        // below gives a zero vector, which has no direction to look along, so the turret then
        // keeps its rotation.
        currentTarget = nullptr;
    } else if (const Vec3 way = (currentTarget->Position() - Position()).WithY(0); way.Normalized() != Vec3::Zero) {
        // Covers a share of the remaining angle: at speed 5 and a frame of 0.02 s, a tenth.
        object.SetRotation(Slerp(object.Rotation(), Quat::LookAlong(way), rotationSpeed * Time::Delta()));
    }
}

void CastleProjectileLauncher::Launch(Object& target) {
    currentTarget = target;
    TakeProjectile(*projectilePrefab, castle->object, castle->Stats.Damage, firePoint->Position(),
                   firePoint->Rotation())
        .SetTarget(&target);
    Audio::PlayAt("ArcherTowerFire", Position(), 0.7f);
}

void CastleProjectileLauncher::OnTargetDetected() { currentTarget = castle->Targeting->CurrentTarget; }

void CastleProjectileLauncher::OnAttackReady() {
    OnTargetDetected();
    Run(FireInTurn());
}

Routine CastleProjectileLauncher::FireInTurn() {
    // Launcher 0 waits 0 s and launcher 2 waits 1 s. The target is checked afterwards because
    // `Update` may have dropped it meanwhile.
    co_await Seconds(targetIndex * VolleyGap);
    if (currentTarget) {
        Launch(*currentTarget);
    }
}

void CastleProjectileLauncher::UpdateLevel() const {
    // Ends a running shake first, so that the new one does not start from a distorted scale.
    Tween::CompleteAll(object);
    Tween::ShakeScale(object, Vec3::All(0.3f), 0.5f);
}

void CastleAttackStrategy::Attack(Object& target) {
    if (target.IsActive()) {
        projectileLauncher->Launch(target);
    }
}

// These are the values that the resets return to, so the castle's stats must be final before this
// component is created.
void CastleStatModifier::Created() {
    originalRange = castle.Stats.Range;
    originalFireRate = castle.Stats.FireRate;
}

void CastleStatModifier::SetRange(float newRange) { castle.Stats.Range = newRange; }

void CastleStatModifier::ModifyRange(float factor) { castle.Stats.Range *= factor; }

void CastleStatModifier::SetFireRate(float newFireRate) {
    castle.Stats.FireRate = newFireRate;
    // The cooldown is told the rate separately, so writing to the stats alone would not be enough.
    castle.Cooldown->SetFireRate(newFireRate);
}

void ArmCastle(Castle& castle, const Template& projectilePrefab) {
    Object& turret = castle.object.AddChild("Turret", TurretPlace);
    auto& launcher = turret.Add<CastleProjectileLauncher>();
    launcher.castle = castle;
    launcher.firePoint = AddModel(turret, "castle_ballista").Joint("muzzle");
    launcher.projectilePrefab = projectilePrefab;

    castle.object.Add<CastleAttackStrategy>().projectileLauncher = launcher;
    castle.AttackController = AddAttackLoop(castle.object, castle.Stats);
    castle.Targeting = castle.AttackController->Targeting;
    castle.Cooldown = castle.AttackController->Cooldown;
    castle.Cooldown->SetFireRate(castle.Stats.FireRate);
    castle.StatModifier = castle.object.Add<CastleStatModifier>(castle);
}

} // namespace orsk
