#pragma once

#include "core/definitions/hero_definition.h"
#include "engine/scene/singleton.h"

namespace orsk {

/// The one place where a hero is chosen. It announces each choice with a fresh working record.
class HeroSelectionManager final : public Survivor<HeroSelectionManager> {
public:
    /// Takes the heroes from the content, and follows the save's equipped hero from then on.
    HeroSelectionManager();

    Ref<const HeroInnitSO> CurrentHeroInnit;
    HeroRuntimeData CurrentRuntimeData;

    Event<const HeroInnitSO&, HeroRuntimeData&> OnHeroSelected;
    /// After `OnHeroSelected`, with the same record.
    Event<HeroRuntimeData&> OnRunTimeDataChanged;

    const std::vector<Ref<const HeroInnitSO>>& HeroesInGame() const { return heroesInGame; }
    void SelectHero(const HeroInnitSO& selectedHero);

private:
    std::vector<Ref<const HeroInnitSO>> heroesInGame;
};

/// Keeps the hero that the next level gets, and works out its stats from its level and traits.
class HeroManager final : public Survivor<HeroManager> {
public:
    /// Also makes the `HeroSelectionManager`, and is the first to hear of its choices.
    HeroManager();

    Ref<const HeroInnitSO> selectedHeroInnit;
    /// Shared by every hero in turn, so a level only reads it.
    HeroVitalDataSO tempHeroStats;

    /// Works `tempHeroStats` out afresh from the save. Call it after any hero's level, awakening or traits change.
    void HandleStatData();

private:
    void HandleHeroSelected(const HeroInnitSO& selectedHero);
};

namespace HeroLevelCapHelper {
int GetBaseCapFromRarity(RarityType rarity);
/// With the hero record's `LevelCapOverride`.
int GetEffectiveCap(RarityType rarity, int overrideCap);
} // namespace HeroLevelCapHelper

} // namespace orsk
