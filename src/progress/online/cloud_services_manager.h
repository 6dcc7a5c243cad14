#pragma once

namespace orsk {

class DocumentStore;

/// The link to the cloud, which the mailbox, the chat, the cloud save and the remote values wait for.
class CloudServicesManager {
public:
    /// True when the services are usable. It answers at once, and a failure never takes back an earlier success.
    static bool Initialize();
    static bool IsReady();
    /// Null until it is ready.
    static orsk::DocumentStore* DocumentStore();
};

} // namespace orsk
