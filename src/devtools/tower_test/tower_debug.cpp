/*
 * Runs a test stand for a single tower. DebugSceneBootstrap sees to the save manager and the
 * wallet and loads the save, while TowerDebugController spawns the tower, keeps a dummy in front
 * of the spawn point and fires at it. The controller's fields hold the stats to try: ApplyStats
 * copies them to the tower, ReadStatsFromTower copies them back, and Update passes only fireRate
 * on by itself. Both towerPrefab and spawnPoint must be set before SpawnTower runs.
 */
#include "devtools/tower_test/tower_debug.h"

#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "core/definitions/definition_database.h"
#include "core/definitions/tower_definition.h"
#include "core/pools/object_pool_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/dev_commands.h"
#include "engine/models/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace orsk::dev {
namespace {

SharedMesh Capsule() {
    // Each point is a radius and a height, from the bottom up. The body is thus 1 wide and 2 high,
    // the size of the dummy's box collider.
    constexpr Vec2 Profile[] = {{0, -1}, {0.35f, -0.85f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.35f, 0.85f}, {0, 1}};
    Mesh mesh;
    AddShape(mesh, Solid::Lathe(Profile, 12), Pose{}, Paint{});
    return Share(std::move(mesh));
}

} // namespace

void DebugSceneBootstrap::Created() {
    Log::Info("[DebugBootstrap] Initializing debug scene...");
    // With the flag off, the scene has to bring its own managers. If the save manager is then
    // absent, no save is loaded and only the error is logged.
    if (autoCreateManagers) {
        EnsureManagerExists<MetaSaveManager>("MetaSaveManager");
        EnsureManagerExists<ResourceManager>("ResourceManager");
    }
    if (MetaSaveManager::Instance()) {
        MetaSaveManager::EnsureLoaded();
        Log::Info("[DebugBootstrap] Save data loaded");
    } else {
        Log::Error("[DebugBootstrap] MetaSaveManager not found!");
    }
}

void DummyEnemyTarget::TakeDamage(float damageAmount, DamageType damageType, StatusEffectType /*type*/, bool isCrit,
                                  bool /*IsBossTakingDamage*/) {
    Log::Info("[DummyEnemyTarget] Took {0} damage (Type: {1}, Crit: {2})", damageAmount, damageType, isCrit);
}

void TowerDebugController::Created() {
    if (!ObjectPoolManager::Instance()) {
        NewObject("ObjectPoolManager").Add<ObjectPoolManager>();
        Log::Info("[TowerDebugController] Created ObjectPoolManager for debug scene");
    }
    DevCommands::Add(*this, "Tower/Spawn Tower", [this] { SpawnTower(); });
    DevCommands::Add(*this, "Tower/Apply Stats", [this] { ApplyStats(); });
    DevCommands::Add(*this, "Tower/Read Stats from Tower", [this] { ReadStatsFromTower(); });
    DevCommands::Add(*this, "Tower/Trigger Attack", [this] { TriggerAttack(); });
}

// Time counts only while automatic attack is on and a tower stands. With fireRate 1 and frames of
// 0.3 s, the attack comes on the fourth frame, at 1.2 s. The extra 0.2 s is dropped, so the gap is
// never shorter than fireRate.
void TowerDebugController::Update() {
    if (!autoAttack || !currentTower) {
        return;
    }
    autoAttackTimer += Time::Delta();
    if (autoAttackTimer >= fireRate) {
        autoAttackTimer = 0;
        currentTower->InvokeAttack(Target());
        currentTower->Cooldown->ResetCooldown();
    }
    currentTower->Cooldown->SetFireRate(fireRate);
}

void TowerDebugController::SpawnTower() {
    if (currentTower) {
        currentTower->object.Destroy();
    }
    currentTower = Instantiate(*towerPrefab, spawnPoint->Position(), spawnPoint->Rotation()).Get<Tower>();
    BindToOwnedInstance();

    const TowerStats& stats = currentTower->Stats;
    // Damage and fire rate both at zero are taken to mean that the tower has no stats of its own,
    // so the controller's values fill in. A tower with only one of them at zero keeps what it has.
    if (stats.Damage == 0 && stats.FireRate == 0) {
        Log::Warning("[TowerDebugController] No instance found, using default stats");
        ApplyStats();
    }
    // A dummy from an earlier spawn stays where it is, even if `range` has changed since.
    // CreateDummyTarget places a new one.
    if (!dummyTarget) {
        CreateDummyTarget();
    }
    Log::Info("[TowerDebugController] Tower spawned at {0}", spawnPoint->Position());
    Log::Info("[TowerDebugController] Current stats - Damage: {0}, FireRate: {1}, Range: {2}", stats.Damage,
              stats.FireRate, stats.Range);
}

// Gives the tower the stats of a copy that the player owns. The first instance with the same
// definition wins if there are several. With no definition, save or match, the tower is left as it
// was spawned.
void TowerDebugController::BindToOwnedInstance() {
    const TowerDefinitionSO* definition = TowerDataBaseLoader::Instance().Get(currentTower->towerID);
    if (!definition || !FindPlayerSave()) {
        return;
    }
    for (auto& [id, instance] : PlayerSave().towerInstances) {
        if (instance.DefinitionID == definition->towerID) {
            currentTower->Initialize(*definition, instance);
            Log::Info("[TowerDebugController] Tower initialized with instance: {0}", instance.DisplayName);
            return;
        }
    }
}

void TowerDebugController::ApplyStats() {
    if (!currentTower) {
        Log::Warning("[TowerDebugController] No tower spawned! Spawn a tower first.");
        return;
    }
    // Starts from a copy of the tower's present stats, so that those without a field in the
    // controller keep their values.
    TowerStats stats = currentTower->Stats;
    stats.Range = range;
    stats.Damage = damage;
    stats.FireRate = fireRate;
    stats.critChance = critChance;
    stats.critMultiplier = critMultiplier;
    currentTower->SetOwnStats(stats);
    currentTower->RefreshStats();
    Log::Info("[TowerDebugController] Stats applied - Damage: {0}, FireRate: {1}, Range: {2}", damage, fireRate, range);
}

void TowerDebugController::ReadStatsFromTower() {
    if (!currentTower) {
        Log::Warning("[TowerDebugController] No tower spawned!");
        return;
    }
    const TowerStats& stats = currentTower->Stats;
    range = stats.Range;
    damage = stats.Damage;
    fireRate = stats.FireRate;
    critChance = stats.critChance;
    critMultiplier = stats.critMultiplier;
    Log::Info("[TowerDebugController] Stats read from tower - Damage: {0}, FireRate: {1}, Range: {2}", damage, fireRate,
              range);
}

void TowerDebugController::TriggerAttack() {
    if (!currentTower) {
        Log::Warning("[TowerDebugController] No tower spawned!");
        return;
    }
    currentTower->InvokeAttack(Target());
    Log::Info("[TowerDebugController] Attack triggered");
}

// Callers must have checked currentTower first: without a tower CreateDummyTarget makes nothing,
// and there would be no object to return.
Object& TowerDebugController::Target() {
    if (!dummyTarget) {
        CreateDummyTarget();
    }
    return *dummyTarget;
}

void TowerDebugController::CreateDummyTarget() {
    if (!currentTower) {
        return;
    }
    if (dummyTarget) {
        dummyTarget->Destroy();
    }
    // With a range of 10 the dummy stands 8 units ahead of the spawn point, so it is within reach
    // with some room to spare. It is raised by 0.5.
    Object& dummy =
        NewObject("DummyTarget", spawnPoint->Position() + spawnPoint->Forward() * (range * 0.8f) + Vec3::Up * 0.5f);
    dummy.layer = Layer::Enemy;
    dummy.Add<MeshRenderer>(Capsule(), Material{.tint = Color::Red});
    dummy.Add<BoxCollider>(Vec3{1, 2, 1});
    dummy.Add<DummyEnemyTarget>();
    dummyTarget = dummy;
    Log::Info("[TowerDebugController] Dummy target created at {0}", dummy.Position());
}

} // namespace orsk::dev
