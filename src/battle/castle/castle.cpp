/*
 * Builds the castles of a map and runs them during the level. BuildCastles opens a Wiring and has
 * EquipCastle fill each castle from the shared "Castle" asset and its place on the map; Created
 * then adds the bonuses from the player's save. In play, Update searches for targets, and the gate
 * collider reports enemies to NoteAtGate, which passes each life on once to HandleEnemyPass.
 */
#include "battle/castle/castle.h"

#include "battle/castle/castle_gameplay_ui.h"
#include "battle/castle/castle_health.h"
#include "battle/castle/castle_shooter.h"
#include "battle/enemies/enemy_motor.h"
#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

/// What arrows strike. Small enough that an enemy on the road notices the gate first.
constexpr float HallRadius = 3.5f;

} // namespace

void CastleStats::Fields(Archive& a) {
    a.Require("MaxHealth", MaxHealth).Require("stats", stats).Require("model", model);
    a("projectilePrefab", projectilePrefab);
}

void CastleStats::Check(Problems& problems) const {
    // The health bar divides by MaxHealth.
    problems.Require(MaxHealth > 0 && stats.FireRate > 0, "MaxHealth and FireRate must be above 0");
    problems.Require(stats.EnemyMask.Has(Layer::Enemy), "its EnemyMask must hold Enemy");
}

void Castle::Created() {
    if (const PlayerSaveData* save = FindPlayerSave()) {
        // Stats is the castle's own copy, so the bonuses don't reach the shared asset. Without a
        // save its values stand.
        Stats.Range += save->castleUpgrades.totalRangeBonus;
        Stats.Damage += save->castleUpgrades.totalDamageBonus;
        // The maximum is raised first and its new value is then copied: 100 with a bonus of 50
        // gives 150 for both, so the castle starts full.
        HealthComponent->CurrentHealth = HealthComponent->MaxHealth += save->castleUpgrades.totalHealthBonus;
    }
}

void Castle::Update() {
    if (Targeting) {
        Targeting->SearchTarget();
    }
}

void Castle::NoteAtGate(EnemyMotor& enemy) {
    // A stun switches the sensor off and on, and so brings it in again.
    if (passed.Enter(enemy)) {
        HandleEnemyPass(enemy);
    }
}

void EquipCastle(Castle& castle, const MapCastle& place) {
    const auto& base = Assets::Get<CastleStats>("Castle");
    Object& root = castle.object;
    root.tag = "Castle";
    root.layer = Layer::Castle;
    root.SetPosition(place.position);
    root.SetRotation(place.Rotation());
    castle.Stats = base.stats;

    auto& health = root.Add<CastleHealthComponent>();
    castle.HealthComponent = health;
    health.MaxHealth = base.MaxHealth;
    // The map gives the attack point in world space, and a child needs it relative to the root. An
    // unrotated castle at x 10 with its point at x 14 gets 4. The root must therefore have its
    // position and rotation by now.
    health.attackPoint = root.AddChild("AttackPoint", root.WorldPose().ApplyInverse(place.attackPoint));
    AddCastleGameplayUI(health);

    root.Add<SphereCollider>(HallRadius);
    // A second sphere, centred on the attack point instead of the castle, so the point has to
    // exist first.
    auto& gate = root.Add<SphereCollider>(CastleHealthComponent::GateRadius, health.attackPoint->LocalPosition());
    gate.Touch(Layer::Sensor).OnEnter.Add(castle, [&castle](Collider& sensor) {
        // The sensor may sit on a child of the enemy, so its parents are searched. One that
        // belongs to no EnemyMotor is ignored.
        if (auto* enemy = sensor.object.GetInParents<EnemyMotor>()) {
            castle.NoteAtGate(*enemy);
        }
    });

    ModelView& view = AddModel(root.AddChild("Model"), *base.model);
    health.OnCastleTakeDamage.Add(view, [&view] {
        view.Flash(Color::Hex(0xFF5A40, 0.35f), 0.2f);
        Audio::PlayAt("CastleHit", view.Position());
    });
    if (base.projectilePrefab) {
        ArmCastle(castle, *base.projectilePrefab);
    }
}

std::vector<Ref<CastleHealthComponent>> BuildCastles(const LevelMap& map) {
    // Held until the function returns. Created reads Stats and HealthComponent, which are still
    // unset when the Castle is added and are filled in by EquipCastle.
    const Wiring wiring;
    std::vector<Ref<CastleHealthComponent>> castles;
    for (const MapCastle& place : map.castles) {
        auto& castle = NewObject("Castle").Add<Castle>();
        EquipCastle(castle, place);
        castles.push_back(castle.HealthComponent);
    }
    return castles;
}

void RegisterCastleAssets(AssetTypes& types) {
    types.Add<CastleStats>();
    // EquipCastle fetches the asset by this name.
    types.Require<CastleStats>("Castle");
}

} // namespace orsk
