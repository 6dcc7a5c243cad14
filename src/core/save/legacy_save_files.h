#pragma once

#include <string>
#include <string_view>
#include <vector>

// The plain JSON files in which the game kept its state before there was one save.

namespace orsk {

class Archive;

/// The heroes bought and chosen, in the file of an older version.
struct GameData {
    static constexpr std::string_view FileName = "save.json";

    int maxHeroSelections = 1;
    std::vector<int> characterIndices;
    std::vector<bool> heroPurchased;

    void Fields(Archive& a);
};

/// The counters of an older version's wallet, in a file of their own.
struct CurrencySaveData {
    static constexpr std::string_view FileName = "currency_save.json";

    int diamondCount = 0;
    int manaCount = 0;
    int shardCount = 0;

    void Fields(Archive& a);
};

/// When an older version was last played, for its offline gold.
struct OfflineSaveData {
    static constexpr std::string_view FileName = "offline_save.json";

    /// A local time, as text.
    std::string lastLogin;

    void Fields(Archive& a);
};

/// Keeps one record in its own file of the data folder.
template <class Record> class LegacySaveFile {
public:
    static void SaveData(const Record& record);
    /// The defaults when the file is absent or malformed.
    static Record LoadData();
    static void ClearData();
};

using SaveManager = LegacySaveFile<GameData>;
using CurrencySaveManager = LegacySaveFile<CurrencySaveData>;
using OfflineSaveManager = LegacySaveFile<OfflineSaveData>;

} // namespace orsk
