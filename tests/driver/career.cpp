/*
 * Writes a ready-made player straight into the save, with no play at all. One flag, `late`, sets
 * how large a share of levels, towers, spells and heroes the player gets, and how much of each
 * resource. Everything is changed in memory first, and the save at the end has to come after the
 * last change.
 */
#include "driver/career.h"

#include "core/definitions/definition_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/base/enum_names.h"
#include "progress/campaign/level_database.h"

namespace orsk::driver {
namespace {

// Takes from the front and rounds the half up: 5 entries give (5 + 1) / 2 = 3. The result is a
// view, so the list has to outlive it.
template <class List> auto Share(const List& all, bool whole) {
    return std::span(all).first(whole ? all.size() : (all.size() + 1) / 2);
}

// The highest difficulty is overwritten on each pass that is not skipped, so it ends as the last
// one visited: Normal for the middle career.
void WinLevels(PlayerSaveData& save, bool late) {
    for (const MapDiffuculty difficulty : EnumValues<MapDiffuculty>()) {
        if (!late && difficulty != MapDiffuculty::Normal) {
            continue;
        }
        save.highestUnlockedDifficulty = difficulty;
        for (const LevelData& level : Share(LevelDatabase::Get().levels, late)) {
            save.unlockedLevelsByDifficulty[difficulty].Add(level.id);
            save.levelStars[level.id][difficulty] = late ? 3 : 2;
        }
    }
}

// The first three copies have the first rarity, enough for a merge. A late career adds one of each
// rarity: with 5 rarities, indexes 0 to 3 use `rarities[0]` and 4 to 7 use `rarities[1]` to
// `rarities[4]`. Copies are keyed by `InstanceID`, so two with the same id would leave one.
template <class Instance, class Definitions>
void GiveCopies(OrderedMap<std::string, Instance>& owned, const Definitions& definitions, bool late) {
    const auto rarities = EnumValues<RarityType>();
    for (const auto& definition : Share(definitions, late)) {
        for (int index = 0; index < (late ? 3 + std::ssize(rarities) : 3); ++index) {
            Instance copy;
            copy.InitializeFrom(*definition, rarities[Max(index - 3, 0)]);
            owned[copy.InstanceID] = copy;
        }
    }
}

} // namespace

void SaveCareer(Career career) {
    const bool late = career == Career::Late;
    const MetaSaveManager& saves = MetaSaveManager::EnsureLoaded();
    PlayerSaveData& save = PlayerSave();
    save.playerName = "Sigrid";
    save.tutorialInGameCompleted = save.tutorialMetaCompleted = true;
    save.playerLevel = late ? 40 : 8;
    WinLevels(save, late);
    GiveCopies(save.towerInstances, saves.towerDatabase->All(), late);
    GiveCopies(save.spellInstances, saves.abilityDatabase->AllAbilities, late);
    for (const auto& hero : Share(saves.heroDatabase->All(), late)) {
        save.heroes[hero->ID()].isUnlocked = true;
        save.heroes[hero->ID()].CurrentLevel = 1;
    }

    ResourceManager& wallet = *ResourceManager::Instance();
    // The flat amount goes to all resources, gold and diamonds included, so their own amounts have
    // to be set after this loop.
    for (const Ref<const ResourceTypeSO>& resource : wallet.dataBase->resources) {
        wallet.Set(resource.Get(), late ? 500 : 12);
    }
    wallet.Set(wallet.GetByID(ResourceIds::Gold), late ? 5'000'000 : 8000);
    wallet.Set(wallet.GetByID(ResourceIds::Diamond), late ? 100'000 : 600);
    SaveProgress();
}

} // namespace orsk::driver
