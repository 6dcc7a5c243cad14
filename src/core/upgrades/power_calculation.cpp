/*
 * Rates towers, spells and heroes with one weighted sum. Towers and spells bring the stats stored
 * in their instance, while a hero's are rebuilt from its definition and saved level, and then all
 * are weighed by the multipliers of their definition.
 */
#include "core/upgrades/power_calculation.h"

#include "core/definitions/hero_definition.h"
#include "core/instances/entity_instance.h"
#include "core/save/save_records.h"

namespace orsk::PowerCalculationService {

namespace {

float InstancePower(const GameEntityInstanceData* instance, const IGameEntityDefinition* definition) {
    return instance && definition ? CalculatePower(instance->BaseStats, definition->PowerMultipliers()) : 0;
}

} // namespace

StatMap HeroStats(const HeroInnitSO& definition, int level) {
    HeroRuntimeData hero(&definition);
    for (const UpgradeInfo& step : definition.heroStatUpgradeStagesSO->UpgradeStages) {
        // Stages are replayed in order on a fresh hero until it reaches `level`; a level beyond
        // the last stage gets what all the stages give.
        if (hero.CurrentLevel < level) {
            hero.ApplyUpgrade(step);
        }
    }
    StatMap stats{{StatType::Health, hero.Health},
                  {StatType::Damage, hero.Damage},
                  {StatType::CritChance, hero.CritChance},
                  {StatType::CritMultiplier, hero.CritMultiplier}};
    // Turns seconds between attacks into attacks per second: 0.5 gives 2. Without a positive
    // cooldown the stat is left out, which also avoids dividing by zero.
    if (hero.AttackCooldown > 0) {
        stats[StatType::AttackSpeed] = 1 / hero.AttackCooldown;
    }
    stats[StatType::Range] = hero.AttackDistance;
    return stats;
}

float CalculatePower(const StatMap& stats, const StatMap& powerMultipliers) {
    float power = 0;
    for (const auto& [stat, value] : stats) {
        // Damage 10 with weight 2 and Range 5 without a weight give 20 + 5 = 25.
        power += value * powerMultipliers.ValueOr(stat, 1);
    }
    return power;
}

float CalculateTowerPower(const TowerInstanceData* instance, const IGameEntityDefinition* definition) {
    return InstancePower(instance, definition);
}

float CalculateSpellPower(const SpellInstanceData* instance, const IGameEntityDefinition* definition) {
    return InstancePower(instance, definition);
}

float CalculateHeroPower(const HeroInnitSO* heroDef, const HeroSaveData* heroSave,
                         const IGameEntityDefinition* definition) {
    if (!heroDef || !heroSave || !definition) {
        return 0;
    }
    StatMap stats = HeroStats(*heroDef, heroSave->CurrentLevel);
    // Added here because `HeroStats` leaves it out: it counts towards power without joining the
    // listed stats.
    stats[StatType::MovementSpeed] = heroDef->heroVitalDataSO->MovementSpeed;
    return CalculatePower(stats, definition->PowerMultipliers());
}

} // namespace orsk::PowerCalculationService
