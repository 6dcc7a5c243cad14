#pragma once

#include "core/definitions/hero_definition.h"
#include "engine/scene/singleton.h"

namespace orsk {

/// Awakening: a hero gains its perks one by one, for its shards.
class MetaAwakenManager {
public:
    /// How many of its perks the hero has. 0 without a record, also in a scene that has no save.
    static int GetAwakeningLevelFromSave(std::string_view heroId);
    /// Makes a record for a hero that has none, and saves.
    static void SetAwakeningLevelInSave(const std::string& heroId, int newLevel);
    /// 0 once every step is taken.
    static int GetShardCostForNext(int currentAwakeningLevel, int maxAwakeningLevels);
    /// Pays for one step and saves, or else changes nothing.
    static bool TryAwakenInMeta(const HeroInnitSO& hero);
};

/// The older hero panel's awakening, which raises only the selected hero's working record.
class HeroAwakeningManager final : public Survivor<HeroAwakeningManager> {
public:
    static inline StaticEvent<const HeroRuntimeData&> OnAwakeningHero;

    /// Stops one short of the hero's last perk.
    void HandleAwakening();
    void ApplyAwakening(const HeroInnitSO& heroInnitData);
};

} // namespace orsk
