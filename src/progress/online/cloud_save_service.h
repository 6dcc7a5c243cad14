#pragma once

#include "core/save/player_save_data.h"
#include "engine/scene/singleton.h"
#include "services/answer.h"

namespace orsk {

/// Keeps a copy of a player's record in the cloud. It never touches the local save. Its answers do not fail: a failure
/// is logged, and reads as false or as nothing.
class CloudSaveService final : public Survivor<CloudSaveService> {
public:
    void Initialize();
    Answer<bool> SaveToCloud(const PlayerSaveData& data);
    Answer<std::optional<PlayerSaveData>> LoadFromCloud();

private:
    bool IsInitialized() const;

    std::string userId;
};

} // namespace orsk
