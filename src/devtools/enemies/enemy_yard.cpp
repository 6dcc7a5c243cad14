/*
 * Builds a working battle scene in which one enemy of each kind stands still in a row, and adds
 * commands under "Yard/" to act on them. The enemies come from the real wave spawner and are then
 * moved and switched off. Commands look the enemies up when they run, so those of a called wave
 * are affected too. The landscape, castle, level layout and waves are built first, and the line-up
 * is left to a timer because it relies on the wave and level singletons.
 */
#include "devtools/enemies/enemy_yard.h"

#include "battle/castle/castle_manager.h"
#include "battle/enemies/bosses/boss_health_bar.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/kinds/totems.h"
#include "battle/enemies/loot/resource_gameplay.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/enemies/status/status_effect_bar.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "battle/hud/floating_text.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
#include "core/pools/object_pool_manager.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/dev_commands.h"
#include "engine/models/model_view.h"
#include "engine/scene/template.h"
#include "widgets/kit.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

namespace orsk::dev {

namespace {

constexpr int Columns = 10;

void LineUp() {
    int place = 0;
    for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
        // The spawner wants a path even though the enemy is placed by hand right afterwards.
        EnemyMotor& enemy =
            WaveManager::Instance()->waveSpawner->Spawn(kind, *LevelModifier::Instance()->GetRandomPath());
        const float gap = kind.IsBoss ? 11 : 6.5f;
        // Bosses stand wider apart and in a row of their own, but share the running count. At
        // place 3, a common enemy has x = -34 + 19.5 = -14.5, and a boss has x = -34 + 33 = -1.
        enemy.object.SetPosition({-34 + gap * float(place++ % Columns), 0, kind.IsBoss ? 9.f : -9.f});
        enemy.object.SetRotation(Quat::Euler(0, 160, 0));
        // A disabled motor keeps the enemy in its place until "March" enables it again.
        enemy.SetEnabled(false);
    }
}

void AddOrder(const Object& yard, const std::string& name, std::function<void(EnemyMotor&)> order) {
    DevCommands::Add(yard, "Yard/" + name, [order = std::move(order)] {
        // Searched anew on each run, so no list of enemies has to be kept up to date as they spawn
        // and die.
        for (EnemyMotor& enemy : FindAll<EnemyMotor>()) {
            order(enemy);
        }
    });
}

void AddOrders(const Object& yard) {
    // A quarter of each enemy's own maximum, so that weak and strong kinds are hit for the same
    // share.
    AddOrder(yard, "Hit", [](EnemyMotor& enemy) { enemy.TakeDamage(enemy.MaxHealth / 4, DamageType::Physical); });
    AddOrder(yard, "Stun", [](EnemyMotor& enemy) { enemy.stunModifier->ApplyStun(3); });
    AddOrder(yard, "Slow", [](EnemyMotor& enemy) { enemy.speedModifier->ApplySlow(0.5f, 3); });
    // The line-up moved the enemy off its path, so it has to pick a waypoint to go on from.
    AddOrder(yard, "March", [](EnemyMotor& enemy) { enemy.SetEnabled(true), enemy.StartFromNearestForwardWaypoint(); });
    AddOrder(yard, "Fire",
             [](EnemyMotor& enemy) { Instantiate(Assets::Get<Template>("BurningGround"), enemy.Position()); });
    for (const StatusEffectSO& effect : Assets::All<StatusEffectSO>()) {
        // The reference is to the asset itself and not to a copy, so the asset has to stay loaded
        // as long as the command exists.
        AddOrder(yard, effect.AssetName(), [&effect](EnemyMotor& enemy) {
            StatusEffectHandler& handler = *enemy.statusEffectHandler;
            handler.GetOrCreateStatusBar(effect).UpdateBar(1, 1);
            // Applied once for each stack the effect allows, to show it at full strength.
            for (int i = 0; i < effect.maxStacks; ++i) {
                handler.ApplyEffect(effect, 1);
            }
        });
    }
    AddOrder(yard, "Cure", [](EnemyMotor& enemy) {
        enemy.statusEffectHandler->ClearAllEffects();
        // Goes through every type, since the effect commands may have made bars of several kinds
        // on the same enemy.
        for (const StatusEffectType type : EnumValues<StatusEffectType>()) {
            enemy.statusEffectHandler->ReleaseStatusBar(type);
        }
    });
}

/// One of the map's healing totems, with its numbers on the screen.
void RaiseTotem() {
    // Takes the first totem below the level's parent, so the layout must have at least one.
    Object& totem = LevelModifier::Instance()->HealTowersParent->Child(0);
    totem.SetActive(true);
    totem.Get<HealTotem>()->showDebugGizmos = true;
}

void DropPickup(Widget& counter) {
    const Wiring wiring;
    // Lies at a random waypoint, or at the origin when there is none.
    Object& barrel = NewObject("Pickup", LevelModifier::Instance()->GetRandomWaypoint().value_or(Vec3{}));
    AddModel(barrel, "barrel");
    auto& pickup = barrel.Add<ResourceGameplay>();
    pickup.uiTarget = counter;
    pickup.SetResourceType(*ResourceManager::Instance()->GetByID(ResourceIds::Gold));
    // The barrel is made anew for each wave, so it is destroyed on arrival and doesn't pile up.
    ResourceGameplay::OnLootReachedUI.Add(barrel, &Object::Destroy);
}

} // namespace

void BuildEnemyYard() {
    const auto& map = Assets::Get<LevelMap>("level_1");
    MetaSaveManager::EnsureLoaded();
    Object& yard = NewObject("Yard");
    yard.Add<ObjectPoolManager>();
    BuildLandscape(SceneRoot(), map);
    AddMapCamera(map);
    BuildFloatingTexts();

    Canvas& canvas = NewCanvas("YardCanvas");
    IconValue& lives = AddCounter(canvas, "Lives", "heart").At(Anchor::TopLeft, {24, -24});
    // The castle writes its lives into the counter's label.
    yard.Add<CastleManager>().HealthText = lives.label;
    BuildBossHealthBar(AddGroup(canvas, "BossSlot").At(Anchor::Top, {0, -40}));

    EquipCastle(NewObject("Castle").Add<MainFortress>(), map.castles.front());
    BuildLevelLayout(map);
    WaveManager& waves = BuildWaves({.campaign = Assets::Get<WaveDataSO>("level_1")});
    // Each wave leaves one pickup, which has the lives counter as its target on the screen.
    waves.OnWaveStart.Add(lives, [&lives] { DropPickup(lives); });
    // Put off by a timer, so that the scene is complete before the first enemy is spawned.
    waves.After(0, LineUp);
    DevCommands::Add(yard, "Yard/Wave", [&waves] { waves.CallWave(); });
    DevCommands::Add(yard, "Yard/Totem", RaiseTotem);
    AddOrders(yard);
}

} // namespace orsk::dev
