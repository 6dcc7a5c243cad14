#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

/// A line of the chat room, as the cloud stores it.
struct ChatMessage {
    std::string senderId;
    std::string senderName;
    std::string message;
    /// Milliseconds since 1970, UTC.
    std::int64_t timestamp = 0;
};

/// The one chat room that all players share.
class ChatManager final : public Survivor<ChatManager> {
public:
    Event<const ChatMessage&> OnMessageReceived;
    /// The room cannot be reached: offline, or the listener or a send failed. A failed send names its text.
    Event<const std::string&> OnUnreachable;

    /// Listens afresh: the 20 latest messages arrive first. Does nothing until the cloud link is ready.
    void Initialize();
    /// A message that cannot be sent is handed back through `OnUnreachable`.
    void SendMessage(const std::string& messageText);

private:
    void Update() override;
    void ListenToMessages();

    bool initialized = false;
};

} // namespace orsk
