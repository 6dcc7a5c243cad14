/*
 * Carries out what a boss can cast: healing itself, calling minions and stunning towers. Each
 * ability acts around the anchor object it is given, then shows its effect, plays a sound and
 * writes to the log. The numbers and effects come from content through `Fields`, where each class
 * reads the base class's fields before its own.
 */
#include "battle/enemies/bosses/boss_abilities.h"

#include "battle/enemies/bosses/boss_motor.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/towers/tower_buffs.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_path.h"
#include "core/pools/object_pool_manager.h"
#include "core/pools/pooled_effect.h"
#include "engine/audio/audio.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "engine/text/log.h"

namespace orsk {

namespace {

// Effects are optional in content, so a missing one is skipped here and the abilities need not
// check.
void Show(const Effect* effect, Vec3 position) {
    if (effect) {
        PlayPooledEffect(*effect, position);
    }
}

} // namespace

void BossHealAbility::ExecuteAbility(Object& anchor) {
    // An anchor without a `BossMotor` gets neither healing nor effects.
    if (auto* boss = anchor.Get<BossMotor>()) {
        boss->Heal(healAmount);
        Show(healVFX, anchor.Position());
        Audio::PlayAt("Heal", anchor.Position());
        Log::Info("Boss healed for {0} HP!", healAmount);
    }
}

void BossHealAbility::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("healAmount", healAmount)("healVFX", healVFX);
}

void BossSummonAbility::ExecuteAbility(Object& anchor) {
    const auto* boss = anchor.Get<EnemyMotor>();
    // The boss's own path serves only when no override is set and the anchor is an enemy.
    // Otherwise the override's id is looked up.
    const WavePath* path =
        overrideWavePath.empty() && boss ? boss->Path() : PathResolver::ResolvePath(overrideWavePath);
    if (!path) {
        Log::Warning("[BossSummonAbility] No valid path found for summoned minion!");
        return;
    }
    for (int i = 0; i < minionCount; ++i) {
        // Flattened, so that minions appear at the anchor's height and at most `spawnRadius` away
        // from it.
        const Vec3 place = anchor.Position() + Random().InsideUnitSphere().WithY(0) * spawnRadius;
        // From the pool of their kind, but outside the wave's container, so that the wave does not wait for them.
        Object* body = ObjectPoolManager::Instance()->GetObject(initData->PoolKey, place, anchor.Rotation(),
                                                                initData->EnemyPrefab);
        auto* minion = body ? body->Get<EnemyMotor>() : nullptr;
        if (!minion) {
            Log::Error("[BossSummonAbility] The pool of {0} gave no enemy", initData->AssetName());
            // One failed minion does not stop the rest.
            continue;
        }
        minion->Get<EnemyTierComponent>()->ApplyTierStats(1);
        minion->SetPath(*path);
        // Picks a waypoint on the path, so the path must be set first. `EnterPlay` comes last,
        // when the minion has its stats, path and starting point.
        minion->StartFromNearestForwardWaypoint();
        minion->EnterPlay();
        Show(summonVFX, place);
    }
    Audio::PlayAt("Summon", anchor.Position());
    Log::Info("Boss summoned {0} minions!", minionCount);
}

void BossSummonAbility::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    // Required, because `ExecuteAbility` uses it without a check.
    a.Require("initData", initData)("minionCount", minionCount)("spawnRadius", spawnRadius);
    a("overrideWavePath", overrideWavePath)("summonVFX", summonVFX);
}

void BossTowerStunAbilitySO::ExecuteAbility(Object& anchor) {
    // The towers are gathered before the first is stunned, so the loop and the count in the log
    // work on the same fixed list.
    const Snapshot<TowerStunModifier> towers = Overlap<TowerStunModifier>(anchor.Position(), stunRadius, towerLayer);
    for (TowerStunModifier& tower : towers) {
        tower.ApplyStun(stunDuration);
    }
    Show(stunVFX, anchor.Position());
    Audio::PlayAt("Stun", anchor.Position());
    Log::Info("[BossTowerStunAbilitySO] Stunned {0} towers within {1} units.", towers.Count(), stunRadius);
}

void BossTowerStunAbilitySO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("stunRadius", stunRadius)("stunDuration", stunDuration)("towerLayer", towerLayer)("stunVFX", stunVFX);
}

} // namespace orsk
