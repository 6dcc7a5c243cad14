#include "core/save/save_store.h"

#include "core/save/migration_manager.h"
#include "core/save/save_settings.h"
#include "services/services.h"
#include "services/storage/atomic_file.h"

namespace orsk {

SaveStore::SaveStore() : file(DataPath(SaveFileName), Assets::Get<SaveSettings>("SaveSettings").Password()) {}

bool SaveStore::Exists() const { return MayExist(file.Path()) || MayExist(file.LastGoodPath()); }

Result<PlayerSaveData> SaveStore::Read(Encryption encryption) {
    std::vector<std::string> passedOver;
    return KeepAsideIfPassedOver(file.Load<PlayerSaveData>(SaveKey, encryption, &passedOver), passedOver, file.Path());
}

Result<PlayerSaveData> SaveStore::KeepAsideIfPassedOver(Result<PlayerSaveData> record,
                                                        const std::vector<std::string>& passedOver,
                                                        const std::string& path) {
    if (record && !passedOver.empty()) {
        // The rest of the progress is the player's; only these values are lost, and not even they once a version that
        // knows them finds the file that is kept.
        Log::Warning("[MetaSaveManager] {0} holds values that this version cannot read; they take their defaults: {1}",
                     path, Join(passedOver, "; "));
        if (!MigrationManager::IsNewer(record->SaveVersion)) {
            KeepAside(path, "is read in part", CopyAside);
        }
    }
    return record;
}

std::optional<PlayerSaveData> SaveStore::Recover(const Failure& failure) {
    MoveAsideUnlessRefused(file.Path(), failure);
    std::vector<std::string> passedOver;
    Result<PlayerSaveData> record =
        KeepAsideIfPassedOver(file.LoadLastGood<PlayerSaveData>(SaveKey, &passedOver), passedOver, file.LastGoodPath());
    if (!record) {
        MoveAsideUnlessRefused(file.LastGoodPath(), record.Why());
        return std::nullopt;
    }
    Log::Warning("[MetaSaveManager] The save was restored from {0}.", file.LastGoodPath());
    return std::move(*record);
}

bool SaveStore::IsRefused(const Failure& failure) {
    // A missing file holds nothing, and a folder or a device in the file's place never will: the read says "not
    // supported" of anything that is not a plain file. Nor will a link that leads to no file, whether it dangles,
    // loops or passes through a file; moving it aside renames the link and leaves what it points to alone.
    using enum std::errc;
    const std::error_code& cause = failure.cause;
    return cause && cause != no_such_file_or_directory && cause != is_a_directory && cause != not_supported &&
           cause != too_many_symbolic_link_levels && cause != not_a_directory;
}

void SaveStore::MoveAsideUnlessRefused(const std::string& path, const Failure& failure) {
    if (!IsRefused(failure)) {
        // Nothing could replace it where it is, and no later launch of this version reads it either.
        KeepAside(path, "cannot be read", MoveAside);
        return;
    }
    refused = true;
    if (std::exchange(writable, false)) {
        // Any save would be renamed over it.
        Log::Error("[MetaSaveManager] Progress will not be saved until a launch that can read the file, which is left "
                   "as it is: {0}",
                   failure.reason);
    } else {
        Log::Warning("[MetaSaveManager] The file is left as it is: {0}", failure.reason);
    }
}

void SaveStore::KeepAside(const std::string& path, std::string_view why,
                          Result<std::string> (*keep)(const std::string&)) {
    if (!MayExist(path)) {
        return;
    }
    if (const Result<std::string> aside = keep(path)) {
        Log::Warning("[MetaSaveManager] {0} {1}. It is kept as {2}.", path, why, *aside);
    } else {
        writable = false;
        Log::Error("[MetaSaveManager] Progress will not be saved until the next launch: {0}", aside.Error());
    }
}

bool SaveStore::Write(const PlayerSaveData& record) {
    if (!writable || MigrationManager::IsNewer(record.SaveVersion)) {
        return false;
    }
    const Result<> stored = file.Store(std::string(SaveKey), record);
    // A full disk would otherwise be reported at every kill.
    if (!stored && !failing) {
        Log::Error("[MetaSaveManager] The save was not written; the earlier one is kept: {0}", stored.Error());
    }
    failing = !stored;
    return !failing;
}

void SaveStore::Delete() { file.Delete(); }

} // namespace orsk
