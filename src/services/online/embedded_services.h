#pragma once

#include <memory>
#include <string>

// The online services as they run on a SQLite file, with nothing to start.

namespace orsk {

class AppStore;
class DatabaseWorker;
class DocumentStore;
class GameBackend;
class PlayerIdentity;
class RemoteValues;

std::shared_ptr<DocumentStore> EmbeddedDocuments(DatabaseWorker& worker);
std::shared_ptr<RemoteValues> EmbeddedRemoteValues(DatabaseWorker& worker);
std::shared_ptr<GameBackend> EmbeddedBackend(DatabaseWorker& worker);
std::shared_ptr<PlayerIdentity> EmbeddedIdentity(DatabaseWorker& worker, std::string deviceId);
/// It answers from the remote values "latest_version", "update_url" and "review_url".
std::shared_ptr<AppStore> EmbeddedAppStore(DatabaseWorker& worker, const RemoteValues& remote);

} // namespace orsk
