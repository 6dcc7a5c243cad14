#pragma once

#include "battle/enemies/enemy_life.h"
#include "core/stats/tower_stats.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace orsk {

class AssetTypes;
class CastleHealthComponent;
class CastleStatModifier;
class EnemyMotor;
class LevelMap;
class Model;
class Template;
class TowerAttackController;
class TowerCooldownComponent;
class TowerTargetingComponent;
struct MapCastle;

/// A castle before the player's upgrades. The levels' asset is "Castle".
class CastleStats final : public Asset {
public:
    float MaxHealth = 0;
    TowerStats stats;
    Ref<const Model> model;
    /// Without one it does not shoot.
    Ref<const Template> projectilePrefab;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// What the player defends. It shoots like a tower, and gains the upgrades bought in the menu.
class Castle : public Component {
public:
    Ref<TowerTargetingComponent> Targeting;
    Ref<TowerCooldownComponent> Cooldown;
    Ref<TowerAttackController> AttackController;
    Ref<CastleStatModifier> StatModifier;
    TowerStats Stats;
    Ref<CastleHealthComponent> HealthComponent;

    /// An enemy has reached the gate: once a life, however often its sensor comes in again.
    virtual void HandleEnemyPass(EnemyMotor& /*enemy*/) {}

private:
    friend void EquipCastle(Castle& castle, const MapCastle& place);

    void Created() override;
    void Update() override;
    void NoteAtGate(EnemyMotor& enemy);

    /// The lives that have reached the gate and have not yet ended.
    LivesInside passed;
};

/// Gives a bare castle component its place, look, health, bar and shooter. Call it inside a `Wiring`.
void EquipCastle(Castle& castle, const MapCastle& place);
/// Makes the castles of a map, each an object named and tagged "Castle".
std::vector<Ref<CastleHealthComponent>> BuildCastles(const LevelMap& map);

void RegisterCastleAssets(AssetTypes& types);

} // namespace orsk
