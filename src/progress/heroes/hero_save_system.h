#pragma once

#include "core/definitions/hero_definition.h"
#include "core/save/save_records.h"

namespace orsk {

/// One hero's progress in the older file.
struct HeroSaveEntry {
    std::string heroID;
    HeroSaveData data;

    void Fields(Archive& a);
};

/// The whole of the older file of heroes.
struct AllHeroesSaveData {
    std::vector<HeroSaveEntry> heroes;

    void Fields(Archive& a);
};

/// The file in which older versions kept each hero's progress. It is read, and never written.
namespace HeroSaveSystem {

/// Empty when the file is missing or unreadable.
AllHeroesSaveData LoadAllData();
/// The file's records with this hero's brought up to date.
AllHeroesSaveData SaveHeroData(const std::string& heroID, const HeroRuntimeData& runtimeData);
void LoadHeroData(const std::string& heroID, HeroRuntimeData& runtimeData, const HeroInnitSO& heroInnitData);
void DeleteAllHeroData();

} // namespace HeroSaveSystem

} // namespace orsk
