/*
 * Reads hero progress from a JSON file in the data directory and carries it between file entries
 * and runtime records. Nothing is cached, so each load or save call reads the file again.
 * SaveHeroData changes only the copy that it returns, and deletion is the one operation here that
 * alters the disk.
 */
#include "progress/heroes/hero_save_system.h"

#include "core/definitions/ability_strategy.h"
#include "engine/application.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "services/storage/json_file.h"

#include <algorithm>
#include <cstdio>

namespace orsk {
namespace {

std::string FilePath() { return App().dataDir + "/all_heroes_data.json"; }

// The result points into the vector of `all`, so it holds only until that vector grows or is
// destroyed.
HeroSaveEntry* FindEntry(AllHeroesSaveData& all, const std::string& heroID) {
    const auto found = std::ranges::find(all.heroes, heroID, &HeroSaveEntry::heroID);
    return found == all.heroes.end() ? nullptr : &*found;
}

// Turns a saved asset name back into the ability itself. Null when the hero has no ability set or
// when none of its abilities bears that name.
AbilityStrategySO* FindAbility(const HeroInnitSO& hero, const std::string& assetName) {
    if (hero.heroAbilitySO) {
        for (const AbilityUnlock& unlock : hero.heroAbilitySO->Abilities) {
            if (unlock.Ability && unlock.Ability->AssetName() == assetName) {
                return unlock.Ability;
            }
        }
    }
    return nullptr;
}

// Serves both directions, because the runtime and the saved record name these fields alike. The
// active ability is left to the callers, since the runtime side also holds a pointer that has to
// be looked up.
void CopyProgress(const auto& from, auto& to) {
    to.CurrentLevel = from.CurrentLevel;
    to.Health = from.Health;
    to.Damage = from.Damage;
    to.AwakeningLevel = from.AwakeningLevel;
}

} // namespace

void HeroSaveEntry::Fields(Archive& a) { a("heroID", heroID)("data", data); }

void AllHeroesSaveData::Fields(Archive& a) { a("heroes", heroes); }

AllHeroesSaveData HeroSaveSystem::LoadAllData() {
    const std::optional<std::string> text = ReadFile(FilePath(), MostJsonFileBytes);
    return text ? FromJson<AllHeroesSaveData>(*text).value_or(AllHeroesSaveData()) : AllHeroesSaveData();
}

AllHeroesSaveData HeroSaveSystem::SaveHeroData(const std::string& heroID, const HeroRuntimeData& runtimeData) {
    AllHeroesSaveData all = LoadAllData();
    HeroSaveEntry* entry = FindEntry(all, heroID);
    // A hero without an entry gets one at the end. The reference stays good because the vector
    // does not grow again before the return.
    HeroSaveData& data = entry ? entry->data : all.heroes.emplace_back(HeroSaveEntry{heroID, {}}).data;
    CopyProgress(runtimeData, data);
    data.ActiveAbilityID = runtimeData.ActiveAbility ? runtimeData.ActiveAbility->AssetName() : "";
    return all;
}

void HeroSaveSystem::LoadHeroData(const std::string& heroID, HeroRuntimeData& runtimeData,
                                  const HeroInnitSO& heroInnitData) {
    AllHeroesSaveData all = LoadAllData();
    const HeroSaveEntry* entry = FindEntry(all, heroID);
    // Without an entry, the runtime record keeps the values that the caller gave it.
    if (!entry) {
        Log::Warning("Kayıt bulunamadı: {0}", heroID);
        return;
    }
    CopyProgress(entry->data, runtimeData);
    runtimeData.ActiveAbilityID = entry->data.ActiveAbilityID;
    // Must follow the line that copies the id. If no ability matches, the id stays and the pointer
    // becomes null.
    runtimeData.ActiveAbility = FindAbility(heroInnitData, runtimeData.ActiveAbilityID);
}

void HeroSaveSystem::DeleteAllHeroData() {
    // A result of 0 is success. Every failure, a missing file among them, ends in the warning.
    if (std::remove(FilePath().c_str()) == 0) {
        Log::Info("Tüm kahraman kayitlari silindi.");
    } else {
        Log::Warning("Silinecek kayit bulunamadi.");
    }
}

} // namespace orsk
