/*
 * Guards access to the document store behind a flag that is set once the services prove available
 * and is not cleared here, so code that saw it ready can rely on the pointer.
 */
#include "progress/online/cloud_services_manager.h"

#include "engine/text/log.h"
#include "services/online/document_store.h"
#include "services/services.h"

namespace orsk {
namespace {
Static<bool> ready;
}

bool CloudServicesManager::Initialize() {
    if (!Services().Documents().IsAvailable()) {
        Log::Warning("[CloudServices] The dependencies are unavailable; playing offline.");
        return false;
    }
    ready = true;
    return true;
}

bool CloudServicesManager::IsReady() { return ready; }

DocumentStore* CloudServicesManager::DocumentStore() { return ready ? &Services().Documents() : nullptr; }

} // namespace orsk
