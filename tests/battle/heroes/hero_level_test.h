#pragma once

#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_ability.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
#include "engine/dev_commands.h"
#include "engine/navigation/walker.h"
#include "engine/render/camera.h"
#include "support/game_test.h"

namespace orsk {

/// The ability sandbox, with the hero on an open stretch of road that the one tower cannot reach.
class HeroLevelTest : public GameTest {
protected:
    static constexpr Vec3 Open{-12, 0, -16};
    static constexpr float Tough = 10'000;

    void SetUp() override {
        options.developer = true;
        Launch("AbilitySandbox");
        Become("Bjorn");
    }

    /// Starts the level afresh with that hero, who never hits critically.
    void Become(const std::string& heroID) {
        Step();
        ASSERT_TRUE(DevCommands::Run("Sandbox/Hero/" + heroID));
        Advance(0.6f);
        Hero().navMeshAgent->PlaceAt(Open);
        Hero().critChance = 0;
    }

    static BaseHero& Hero() { return *HeroInnitialization::Instance()->HeroInGame; }
    static HeroActiveAbilityComponent& Ability() { return *Hero().Get<HeroActiveAbilityComponent>(); }

    static EnemyMotor& SpawnRaider(Vec3 place) {
        const auto& kind = Assets::Get<EnemyInnitDataSO>("Raider");
        EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(kind, *LevelModifier::Instance()->paths[0]);
        enemy.object.SetPosition(place);
        return enemy;
    }

    /// An enemy that neither moves, hits nor dies.
    static EnemyMotor& Dummy(Vec3 place) {
        EnemyMotor& enemy = SpawnRaider(place);
        enemy.SetHealth(Tough);
        enemy.SetEnabled(false);
        return enemy;
    }

    static float Wounds(const EnemyMotor& enemy) { return enemy.MaxHealth - enemy.currentHealth; }
    void TapWorld(Vec3 point) const { player.TapAt(Camera::Main()->WorldToScreen(point).XY()); }
};

} // namespace orsk
