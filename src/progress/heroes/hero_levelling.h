#pragma once

#include "core/definitions/hero_definition.h"
#include "engine/scene/singleton.h"

namespace orsk {

struct HeroSaveData;

/// Levels heroes with experience books.
class HeroStatUpgradeManager final : public Survivor<HeroStatUpgradeManager> {
public:
    /// After each request that gained experience, whether or not it was enough for a level.
    static inline StaticEvent<const HeroRuntimeData&, const HeroInnitSO&> OnHeroLevelUp;

    /// From now on, the record of each selected hero is filled from the save.
    Routine Innit();

    /// The experience that it takes to leave the level.
    static int GetXPForLevel(int level);
    /// What all the books in the wallet are worth.
    static int GetTotalAvailableXP();
    /// Spends books, the smallest first, until the need is met or none is left. Returns the experience gained.
    static int ConsumeXPBooks(int neededXP);

    /// The hero's working record, as the save has it.
    static HeroRuntimeData InitRuntimeData(const HeroInnitSO& hero);

    /// The experience banked in the record towards its next level. The game banks none below 0; a damaged record's
    /// count below that is none.
    static int GetBankedXP(const HeroSaveData& record);
    /// Whether the books and the experience banked in the record reach its next level.
    static bool BooksReachNextLevel(const HeroSaveData& record);
    /// Whether the level-up button takes a level now: the hero is below its cap, the stage's price is held and the
    /// books reach. The collection's arrows and its badge ask this, so that they promise what the button does.
    static bool CanLevelUp(const HeroInnitSO& hero, const HeroSaveData& record);

    /// What the level-up button does. The stage's price is paid only when the books reach the next level; short of
    /// that they are banked. False when nothing was spent.
    static bool TryLevelUp(const HeroInnitSO& hero);
    /// Spends books and takes every level that they cover, with no price and no cap. False when no book was spent.
    static bool HandleUpgrade(const HeroInnitSO& hero);
    /// Takes one step on a working record alone, and announces it.
    static void ApplyUpgrade(const HeroInnitSO& hero, HeroRuntimeData& runtimeData);

private:
    void HandleHeroSelected(const HeroInnitSO& selectedHero, HeroRuntimeData& heroRuntimeData);
};

} // namespace orsk
