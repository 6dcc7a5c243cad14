#pragma once

#include "core/save/player_save_data.h"
#include "services/storage/save_file.h"

namespace orsk {

/// The player's record in the data folder. It never writes over a file that it could not read, nor over the values in
/// it that it could not read: a file whose bytes hold no record is moved aside first, and one that is read in part is
/// copied aside and stays where it is until a save replaces it; where that fails nothing is written for the rest of the
/// run. Nor is anything written in a run that the system refused to let read a file, which stays as it is for a launch
/// that may. A record of a later version of the game is never written at all.
class SaveStore {
public:
    static constexpr std::string_view SaveFileName = "SaveFile.gsv";
    static constexpr std::string_view SaveKey = "player_meta_save";

    SaveStore();

    /// False for a new player.
    bool Exists() const;
    /// A value that this version cannot read takes its default, and a copy of the file as it was is then kept aside
    /// (unless it is of a later version, which is left as it is).
    Result<PlayerSaveData> Read(Encryption encryption);
    /// For when the file cannot be read in any form, as `failure` says: moves it aside, or leaves it where it is when
    /// the system refused it, and reads the last good copy instead.
    std::optional<PlayerSaveData> Recover(const Failure& failure);
    /// The system would not read a file that may well hold a record: one that belongs to another user, say, or is on
    /// a failing disk. A launch that may read it will have all the progress.
    static bool IsRefused(const Failure& failure);
    /// False once the run is to write nothing.
    bool IsWritable() const { return writable; }
    /// True in a run that the system refused to let read the save, which is kept as it is and never written.
    bool WasRefused() const { return refused; }
    /// A failure is logged, and leaves the earlier file whole. A record of a later version is refused.
    bool Write(const PlayerSaveData& record);
    void Delete();

private:
    /// Moves aside a file that a read has failed on, unless the system refused it.
    void MoveAsideUnlessRefused(const std::string& path, const Failure& failure);
    /// `why` completes "The file ...", and `keep` is `MoveAside` or `CopyAside`.
    void KeepAside(const std::string& path, std::string_view why, Result<std::string> (*keep)(const std::string&));
    /// Keeps a copy of the file that a read has passed over values in. The file itself holds the rest of the progress
    /// until a save replaces it, and a launch after a save that failed reads it again.
    Result<PlayerSaveData> KeepAsideIfPassedOver(Result<PlayerSaveData> record,
                                                 const std::vector<std::string>& passedOver, const std::string& path);

    SaveFile file;
    bool writable = true;
    bool refused = false;
    bool failing = false;
};

} // namespace orsk
