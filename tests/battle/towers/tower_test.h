/*
 * Gives tower tests a running level stripped of its own fighters, and the steps to put towers and
 * enemies into it. SetUp must come first, as the helpers reach the level through its singletons.
 * Build equips a kind, places it by a tap and returns the tower, while the spawn helpers collect
 * the damage dealt to their enemies in one shared list.
 */
#pragma once

#include "battle/cards/upgrade_cards.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/base_hero.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_template.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
#include "core/definitions/tower_definition.h"
#include "core/save/meta_save_manager.h"
#include "support/game_test.h"

namespace orsk {

/// A real level in which only the test's towers fight, and only the test's enemies come.
class TowerTest : public GameTest {
protected:
    void SetUp() override {
        Launch("Level_2");
        WaveManager::Instance()->WaveAlreadyCalled = true;
        // Runs before a test builds anything, so it finds only the guns the level brought along
        // and leaves the test's towers enabled.
        for (TowerAttackController& castleGun : FindAll<TowerAttackController>()) {
            castleGun.SetEnabled(false);
        }
        for (const BaseHero& hero : FindAll<BaseHero>()) {
            hero.object.SetActive(false);
        }
    }

    static InstantiateTower& Builder() { return *InstantiateTower::Instance(); }

    /// The copy in the first slot of the loadout, made if that holds another kind.
    static TowerInstanceData& Equip(const std::string& type) {
        const TowerDefinitionSO& definition = *InstantiateTower::GetTowerPrefabByType(type)->definition;
        // The towerID serves as both key and InstanceID, so a second call finds the same copy with
        // its stats instead of making a fresh one.
        TowerInstanceData& copy = PlayerSave().towerInstances[definition.towerID];
        if (copy.BaseStats.IsEmpty()) {
            copy.InitializeFrom(definition);
            copy.InstanceID = definition.towerID;
        }
        PlayerSave().equippedTowerInstanceIDs[0] = copy.InstanceID;
        return copy;
    }

    /// By a tap on the first free node.
    Tower& Build(const std::string& type) {
        Equip(type);
        // Needs a free node, because the result of find_if is dereferenced unchecked. The 0.6
        // seconds after the tap give the tower time to stand before GetTower is dereferenced.
        Node& node = **std::ranges::find_if(Builder().nodes, &Node::IsFree);
        Builder().EnableTowerPlacementFromReward(type);
        player.Tap(node.object.name);
        Advance(0.6f);
        return *node.GetTower();
    }

    static void TakeUpgradeCard(const std::string& towerID) {
        Assets::Get<InGameTowerUpgradeRewardSO>(Tower::FindUpgradeCardForTower(towerID)->AssetName())
            .ExecuteAbility(SceneRoot());
    }

    /// Every hit on it is added to `hits`.
    EnemyMotor& SpawnWalker(float health = 1e5f) {
        EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(Assets::Get<EnemyInnitDataSO>("Raider"),
                                                                        *LevelModifier::Instance()->paths.front());
        enemy.SetHealth(health);
        enemy.OnTakeDamage.Add(*this,
                               [this](float amount, DamageType, StatusEffectType, bool) { hits.push_back(amount); });
        return enemy;
    }

    EnemyMotor& SpawnStanding(const Component& beside, float distance, float health = 1e5f) {
        EnemyMotor& enemy = SpawnWalker(health);
        // With its speed at 0 the enemy keeps the given distance instead of walking on along its
        // road.
        enemy.ScaleSpeed(0);
        enemy.object.SetPosition(beside.Position() + Vec3::Right * distance);
        return enemy;
    }

    std::vector<float> hits;
};

} // namespace orsk
