/*
 * Hands out the player's cloud id, creating and saving it on first need so that later calls return
 * the same one.
 */
#include "progress/online/cloud_user.h"

#include "core/save/meta_save_manager.h"
#include "core/save/unique_id_generator.h"

namespace orsk {

std::string CloudUserId(std::string_view asker) {
    std::string& id = PlayerSave().cloudUserId;
    if (id.empty()) {
        Log::Warning("[{0}] cloudUserId is empty, generating new ID...", asker);
        id = UniqueIDGenerator::GenerateUserID();
        SaveProgress();
    }
    return id;
}

} // namespace orsk
