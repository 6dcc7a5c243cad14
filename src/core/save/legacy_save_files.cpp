/*
 * Stores three kinds of record as JSON, each in a file of its own that Record::FileName names.
 */
#include "core/save/legacy_save_files.h"

#include "services/services.h"
#include "services/storage/json_file.h"

#include <cstdio>

namespace orsk {

void GameData::Fields(Archive& a) {
    a("maxHeroSelections", maxHeroSelections)("characterIndices", characterIndices)("heroPurchased", heroPurchased);
}

void CurrencySaveData::Fields(Archive& a) {
    a("diamondCount", diamondCount)("manaCount", manaCount)("shardCount", shardCount);
}

void OfflineSaveData::Fields(Archive& a) { a("lastLogin", lastLogin); }

template <class Record> void LegacySaveFile<Record>::SaveData(const Record& record) {
    WriteJsonFile(DataPath(Record::FileName), record);
}

template <class Record> Record LegacySaveFile<Record>::LoadData() {
    // When nothing can be read, the caller gets a record with default values, not an error.
    return ReadJsonFile<Record>(DataPath(Record::FileName)).value_or(Record());
}

template <class Record> void LegacySaveFile<Record>::ClearData() { std::remove(DataPath(Record::FileName).c_str()); }

// The template's bodies are in this source file, so each record type must be instantiated here.
// Using another type elsewhere without adding it would fail to link.
template class LegacySaveFile<GameData>;
template class LegacySaveFile<CurrencySaveData>;
template class LegacySaveFile<OfflineSaveData>;

} // namespace orsk
