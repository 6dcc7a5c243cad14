/*
 * Makes the enemy side of the game known to the asset system in one call. Classes are registered
 * by type, while two plain build functions are registered as templates under a name.
 */
#include "battle/enemies/enemy_assets.h"

#include "battle/enemies/bosses/boss_abilities.h"
#include "battle/enemies/bosses/boss_motor.h"
#include "battle/enemies/damage_over_time.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/kinds/enemy_kinds.h"
#include "battle/enemies/kinds/enemy_projectile.h"
#include "battle/enemies/kinds/totems.h"
#include "battle/enemies/loot/enemy_loot.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/enemies/status/status_effect_bar.h"
#include "engine/data/content.h"

namespace orsk {

void RegisterEnemyAssets(AssetTypes& types) {
    // `EnemyMapping` has no place here, as it is no asset of its own but a record read inside
    // `EnemyDictionarySO`.
    types.Add<EnemyInnitDataSO, EnemyVitalDataSO, EnemyDictionarySO, LootDataSO>();
    types.Add<EnemyTemplate, ExploderTemplate, HealerTemplate, RangedTemplate, TankTemplate>();
    types.Add<EnemyProjectileTemplate, TotemTemplate, DamageZoneTemplate>();
    types.Add<BossTemplate, InfiniteBossTemplate, BossHealAbility, BossSummonAbility, BossTowerStunAbilitySO>();
    types.Add<DistanceToTargetTriggerCondition, HealthPercentageTriggerSO, TimerTriggerCondition>();
    types.Add<CastleProximityBlockCondition, CombatStateBlockCondition>();
    types.Add<StatusEffectSO, BurnStatusEffectSO, FreezeStatusEffectSO, MarkStatusEffectSO, WeakStatusEffectSO>();
    types.AddTemplate("DeathVFX", BuildDeathEffect);
    // Named by the shared constant, so that the registered name follows any change to
    // `StatusBarPoolKey`.
    types.AddTemplate(std::string(StatusBarPoolKey), BuildStatusEffectBar);
}

} // namespace orsk
