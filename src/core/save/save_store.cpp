#include "core/save/save_store.h"

#include "core/save/save_settings.h"
#include "services/services.h"
#include "services/storage/atomic_file.h"

namespace orsk {

SaveStore::SaveStore() : file(DataPath(SaveFileName), Assets::Get<SaveSettings>("SaveSettings").Password()) {}

bool SaveStore::Exists() const { return MayExist(file.Path()) || MayExist(file.LastGoodPath()); }

Result<PlayerSaveData> SaveStore::Read(Encryption encryption) { return file.Load<PlayerSaveData>(SaveKey, encryption); }

std::optional<PlayerSaveData> SaveStore::Recover() {
    KeepAside(file.Path());
    Result<PlayerSaveData> record = file.LoadLastGood<PlayerSaveData>(SaveKey);
    if (!record) {
        KeepAside(file.LastGoodPath());
        return std::nullopt;
    }
    Log::Warning("[MetaSaveManager] The save was restored from {0}.", file.LastGoodPath());
    return std::move(*record);
}

void SaveStore::KeepAside(const std::string& path) {
    if (!MayExist(path)) {
        return;
    }
    if (const Result<std::string> aside = MoveAside(path)) {
        Log::Warning("[MetaSaveManager] {0} cannot be read. It is kept as {1}.", path, *aside);
    } else {
        writable = false;
        Log::Error("[MetaSaveManager] Progress will not be saved until the next launch: {0}", aside.Error());
    }
}

bool SaveStore::Write(const PlayerSaveData& record) {
    if (!writable) {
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
