/*
 * Brings a record of an earlier version up to the current one by walking a table of single steps,
 * each of which leads to the next version. The technical part comes first and gets a record out of
 * the file at all; the version steps then change its contents in memory. Keys of moved preferences
 * collect in the instance that ran the steps, so the same instance has to delete them.
 */
#include "core/save/migration_manager.h"

#include "core/save/save_store.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk {

std::optional<PlayerSaveData> MigrationManager::ApplyTechnicalMigrations(SaveStore& store,
                                                                         std::optional<PlayerSaveData> current) {
    if (Result<PlayerSaveData> record = store.Read(Encryption::Aes)) {
        return std::move(*record);
    }
    if (Result<PlayerSaveData> record = store.Read(Encryption::None)) {
        store.Write(*record);
        return std::move(*record);
    }
    return current;
}

const MigrationManager::Step* MigrationManager::FindStep(std::string_view version) {
    static constexpr Step versionMigrations[] = {
        {"1.0", "1.1", &MigrationManager::Migrate_1_0_To_1_1}, {"1.1", "1.2", &MigrationManager::Migrate_1_1_To_1_2},
        {"1.2", "1.3", &MigrationManager::Migrate_1_2_To_1_3}, {"1.3", "1.4", &MigrationManager::Migrate_1_3_To_1_4},
        {"1.4", "1.5", &MigrationManager::Migrate_1_4_To_1_5}, {"1.5", "1.6", &MigrationManager::Migrate_1_5_To_1_6},
        {"1.6", "1.7", &MigrationManager::Migrate_1_6_To_1_7}, {"1.7", "1.8", &MigrationManager::Migrate_1_7_To_1_8},
    };
    // Null ends the walk: the current version has no row that starts from it, and neither has an
    // unknown one.
    const Step* step = std::ranges::find(versionMigrations, version, &Step::from);
    return step == std::end(versionMigrations) ? nullptr : step;
}

std::string MigrationManager::GetNextVersion(std::string_view version) {
    const Step* step = FindStep(version);
    return std::string(step ? step->to : version);
}

bool MigrationManager::IsNewer(std::string_view version) {
    // Versions compare number by number, so 1.10 is later than 1.8, although as text it would sort
    // before it. A version that cannot be parsed does not count as newer.
    const std::optional<std::vector<int>> numbers = ParseVersion(version);
    return numbers && *numbers > *ParseVersion(CurrentVersion);
}

void MigrationManager::ApplyVersionMigrations(PlayerSaveData& data) {
    if (IsNewer(data.SaveVersion)) {
        return;
    }
    // A record without a version runs through every step. One of version 1.6 runs two, to 1.7 and
    // to 1.8, and then finds no further step.
    std::string version = data.SaveVersion.empty() ? "1.0" : data.SaveVersion;
    while (const Step* step = FindStep(version)) {
        (this->*step->run)(data);
        version = GetNextVersion(version);
    }
    data.SaveVersion = CurrentVersion;
}

void MigrationManager::DeleteMovedPreferences() const {
    for (const std::string_view key : movedPreferences) {
        Services().Prefs().Delete(key);
    }
}

} // namespace orsk
