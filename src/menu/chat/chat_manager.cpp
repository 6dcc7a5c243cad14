/*
 * Sends chat lines to one shared collection in the cloud document store and turns each document
 * that the store reports as added into an event. Initialize has to get through before SendMessage
 * writes anything. A sent line is not echoed here: it reaches OnMessageReceived through the
 * listener, like everyone else's.
 */
#include "menu/chat/chat_manager.h"

#include "core/save/meta_save_manager.h"
#include "engine/input/input.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "progress/online/cloud_services_manager.h"
#include "services/online/document_store.h"

namespace orsk {
namespace {

constexpr const char* Room = "globalChat/messages/messages";
constexpr int HistoryLength = 20;

// A missing field becomes an empty string or 0, so an incomplete document still yields a message.
ChatMessage ReadMessage(const Document& document) {
    return {.senderId = document.Text("senderId").value_or(""),
            .senderName = document.Text("senderName").value_or(""),
            .message = document.Text("message").value_or(""),
            .timestamp = document.Integer("timestamp").value_or(0)};
}

// The divisor is the number of ticks in a millisecond. Fractions are dropped, so 1.9 ms after the
// epoch gives 1.
std::int64_t UnixMillisecondsNow() {
    return (Clock::UtcNow() - DateTime(1970, 1, 1)).Ticks() / (TimeSpan::TicksPerSecond / 1000);
}

} // namespace

void ChatManager::Initialize() {
    if (!CloudServicesManager::IsReady()) {
        Log::Warning("[Chat] The cloud link is not ready.");
        OnUnreachable("");
        return;
    }
    initialized = true;
    ListenToMessages();
    Log::Info("[Chat] Initialized");
}

void ChatManager::ListenToMessages() {
    DocumentStore& store = *CloudServicesManager::DocumentStore();
    // Initialize may run again. Without this step the earlier listener would stay beside the new
    // one, and a message would be reported twice.
    store.StopListening(*this);
    store.Listen(
        *this, {Room, "timestamp", HistoryLength},
        [this](const std::vector<DocumentChange>& changes) {
            for (const auto& [kind, document] : changes) {
                if (kind == ChangeKind::Added) {
                    const ChatMessage received = ReadMessage(document);
                    Log::Info("[Chat] New message from {0}: {1}", received.senderName, received.message);
                    OnMessageReceived(received);
                }
            }
        },
        [this](const std::string& reason) {
            Log::Warning("[Chat] Cannot listen: {0}", reason);
            OnUnreachable("");
        });
}

void ChatManager::SendMessage(const std::string& messageText) {
    if (!initialized) {
        Log::Warning("[Chat] Not initialised.");
        OnUnreachable(messageText);
        return;
    }
    // Blank text is dropped without OnUnreachable, so the caller does not get it back.
    if (IsBlank(messageText)) {
        Log::Warning("[Chat] Empty message");
        return;
    }
    const PlayerSaveData& save = PlayerSave();
    // The field names must match those in ReadMessage, and "timestamp" is also the field that the
    // listener's query names.
    const DocumentFields fields{{"senderId", save.cloudUserId},
                                {"senderName", save.playerName.empty() ? "Player" : save.playerName},
                                {"message", messageText},
                                {"timestamp", UnixMillisecondsNow()}};
    // The text is captured by value, because the answer may come after the caller's string is
    // gone.
    CloudServicesManager::DocumentStore()
        ->Add(Room, fields)
        .Then(
            *this, [messageText] { Log::Info("[Chat] Message sent: {0}", messageText); },
            [this, messageText](const std::string& reason) {
                Log::Warning("[Chat] Failed to send message: {0}", reason);
                OnUnreachable(messageText);
            });
}

void ChatManager::Update() {
    if (Input::DevKeyDown(Key::M)) {
        SendMessage("Test mesajı: " + Clock::LocalNow().ToString("HH:mm:ss"));
    }
}

} // namespace orsk
