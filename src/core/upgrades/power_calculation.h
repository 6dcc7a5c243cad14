#pragma once

#include "core/stats/stat_type.h"

namespace orsk {

class HeroInnitSO;
class IGameEntityDefinition;
class SpellInstanceData;
class TowerInstanceData;
struct HeroSaveData;

/// The one number by which the collection rates what the player owns. A missing argument gives 0.
namespace PowerCalculationService {

/// The stats that a hero's pages list: those of its level, without traits or perks.
StatMap HeroStats(const HeroInnitSO& definition, int level);

/// The sum of the stats, each times its weight; a stat without a weight counts in full.
float CalculatePower(const StatMap& stats, const StatMap& powerMultipliers);
float CalculateTowerPower(const TowerInstanceData* instance, const IGameEntityDefinition* definition);
float CalculateSpellPower(const SpellInstanceData* instance, const IGameEntityDefinition* definition);
float CalculateHeroPower(const HeroInnitSO* heroDef, const HeroSaveData* heroSave,
                         const IGameEntityDefinition* definition);

} // namespace PowerCalculationService
} // namespace orsk
