/*
 * Stores the player's record as one JSON text in a document per user, beside a timestamp set by
 * the server, and reads it back. Initialize must run after the cloud link is ready, since it fixes
 * the user id that both requests need. Until then saving answers false and loading answers
 * nothing, each in a later frame.
 */
#include "progress/online/cloud_save_service.h"

#include "engine/data/json.h"
#include "progress/online/answer_soon.h"
#include "progress/online/cloud_services_manager.h"
#include "progress/online/cloud_user.h"
#include "services/online/document_store.h"

namespace orsk {
namespace {

constexpr const char* Users = "users";

// Shared by a failed request and an unreadable record, so both end as an empty result.
std::optional<PlayerSaveData> LoadFailed(const std::string& reason) {
    Log::Warning("[CloudSave] Load failed: {0}", reason);
    return std::nullopt;
}

std::optional<PlayerSaveData> ReadRecord(const std::optional<Document>& document) {
    if (!document) {
        Log::Info("[CloudSave] No cloud save found");
        return std::nullopt;
    }
    std::string problem;
    std::optional<PlayerSaveData> record = FromJson<PlayerSaveData>(document->Text("saveData").value_or(""), &problem);
    if (!record) {
        return LoadFailed(problem);
    }
    Log::Info("[CloudSave] Load successful");
    return record;
}

} // namespace

// An early call leaves the id empty, which is the mark of an uninitialised service; it can be
// called again later.
void CloudSaveService::Initialize() {
    if (!CloudServicesManager::IsReady()) {
        Log::Warning("[CloudSave] The cloud link is not ready; the cloud save is disabled.");
        return;
    }
    userId = CloudUserId("CloudSave");
    Log::Info("[CloudSave] Initialized for user: {0}", userId);
}

bool CloudSaveService::IsInitialized() const {
    if (userId.empty()) {
        Log::Warning("[CloudSave] Not initialised.");
    }
    return !userId.empty();
}

Answer<bool> CloudSaveService::SaveToCloud(const PlayerSaveData& data) {
    if (!IsInitialized()) {
        return AnswerSoon(*this, false);
    }
    // The store is not null here: the id is set only once the link is ready, and readiness is not
    // withdrawn. Map turns success and failure alike into a plain bool.
    return CloudServicesManager::DocumentStore()
        ->Set(Users, userId, {{"saveData", ToJson(data)}, {"lastSync", ServerTimestamp()}})
        .Map(
            *this,
            [](Done) {
                Log::Info("[CloudSave] Save successful");
                return true;
            },
            [](const std::string& reason) {
                Log::Warning("[CloudSave] Save failed: {0}", reason);
                return false;
            });
}

Answer<std::optional<PlayerSaveData>> CloudSaveService::LoadFromCloud() {
    if (!IsInitialized()) {
        return AnswerSoon(*this, std::optional<PlayerSaveData>());
    }
    // A missing document also reads as nothing, but goes through ReadRecord and not LoadFailed.
    return CloudServicesManager::DocumentStore()->Get(Users, userId).Map(*this, ReadRecord, LoadFailed);
}

} // namespace orsk
