#pragma once

#include "core/save/player_save_data.h"

#include <optional>

namespace orsk {

class AbilityDatabaseSO;
class SaveStore;
class TowerDatabaseSO;

/// Opens the saves of earlier builds. No step can fail, so a record is never stamped current when half migrated.
class MigrationManager {
public:
    static constexpr std::string_view CurrentVersion = "1.8";

    MigrationManager(const TowerDatabaseSO& towers, const AbilityDatabaseSO& abilities)
        : _towerDB(towers), _abilityDB(abilities) {}

    /// For a file whose encrypted read has failed: tries that again, then takes a plain file and encrypts it.
    /// Failing both, it gives back `current`.
    static std::optional<PlayerSaveData> ApplyTechnicalMigrations(SaveStore& store,
                                                                  std::optional<PlayerSaveData> current = {});
    /// Written by a later version of the game, which this one must never write over: it would lose what it cannot read.
    static bool IsNewer(std::string_view version);
    /// Runs the steps from the record's version on. A version without a step is only stamped; a newer one is left as
    /// it is.
    void ApplyVersionMigrations(PlayerSaveData& data);
    /// Deletes the preferences that a step has moved into the record. Call it once the record is in the file.
    void DeleteMovedPreferences() const;
    /// An unknown version is returned as it is.
    static std::string GetNextVersion(std::string_view version);

private:
    struct Step {
        std::string_view from;
        std::string_view to;
        void (MigrationManager::*run)(PlayerSaveData&);
    };
    static const Step* FindStep(std::string_view version);

    void Migrate_1_0_To_1_1(PlayerSaveData& /*data*/) {}
    void Migrate_1_1_To_1_2(PlayerSaveData& data);
    void Migrate_1_2_To_1_3(PlayerSaveData& data);
    void Migrate_1_3_To_1_4(PlayerSaveData& data);
    void Migrate_1_4_To_1_5(PlayerSaveData& data);
    void Migrate_1_5_To_1_6(PlayerSaveData& data);
    void Migrate_1_6_To_1_7(PlayerSaveData& data);
    void Migrate_1_7_To_1_8(PlayerSaveData& data);

    const TowerDatabaseSO& _towerDB;
    const AbilityDatabaseSO& _abilityDB;
    std::vector<std::string_view> movedPreferences;
};

} // namespace orsk
