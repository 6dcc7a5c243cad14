#pragma once

#include "core/save/player_save_data.h"
#include "services/storage/save_file.h"

namespace orsk {

/// The player's record in the data folder. It never writes over a file that it could not read: such a file is moved
/// aside first, and where that fails nothing is written for the rest of the run.
class SaveStore {
public:
    static constexpr std::string_view SaveFileName = "SaveFile.gsv";
    static constexpr std::string_view SaveKey = "player_meta_save";

    SaveStore();

    /// False for a new player.
    bool Exists() const;
    Result<PlayerSaveData> Read(Encryption encryption);
    /// For when the file cannot be read in any form: keeps it aside, and reads the last good copy instead.
    std::optional<PlayerSaveData> Recover();
    /// A failure is logged, and leaves the earlier file whole.
    bool Write(const PlayerSaveData& record);
    void Delete();

private:
    void KeepAside(const std::string& path);

    SaveFile file;
    bool writable = true;
    bool failing = false;
};

} // namespace orsk
