/*
 * Reads mail from the cloud's document store and reports news of it. The one-off fetch and the
 * listener both pass their documents through Accept, so they agree on what counts as mail for this
 * player: readable, addressed to them or to everyone, and not expired. Initialize has to find the
 * cloud link ready and set the user id first; until then a fetch answers with an empty list.
 * Nothing here records what the player did with a mail, which is left to the save.
 */
#include "menu/mail/mail_service.h"

#include "engine/time/clock.h"
#include "progress/online/answer_soon.h"
#include "progress/online/cloud_services_manager.h"
#include "progress/online/cloud_user.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr const char* Collection = "mailMessages";

} // namespace

void MailService::Initialize() {
    if (!CloudServicesManager::IsReady()) {
        Log::Warning("[MailService] The cloud link is not ready.");
        return;
    }
    // Set before listening starts, because Accept compares it with the addressee of each mail.
    userId = CloudUserId("MailService");
    ListenToMessages();
}

void MailService::ListenToMessages() {
    DocumentStore& store = *CloudServicesManager::DocumentStore();
    // Ends the listener of an earlier Initialize, so that a change is not reported twice.
    store.StopListening(*this);
    store.Listen(*this, {Collection}, [this](const std::vector<DocumentChange>& changes) {
        for (const auto& [kind, document] : changes) {
            // A removed document raises no event. It drops out of the list at the next fetch.
            if (const auto message = kind == ChangeKind::Removed ? std::nullopt : Accept(document)) {
                OnMessageReceived(*message);
            }
        }
    });
}

Answer<std::vector<MailMessage>> MailService::GetMessagesAsync() {
    if (userId.empty()) {
        Log::Warning("[MailService] Cannot get messages: the document store or the user id is not initialised");
        return AnswerSoon(*this, std::vector<MailMessage>());
    }
    return CloudServicesManager::DocumentStore()
        ->Read({Collection})
        .Map(
            *this, [this](const std::vector<Document>& documents) { return NewestFirst(documents); },
            [](const std::string& reason) {
                // A failed read becomes an empty list, so callers have one kind of answer to
                // handle.
                Log::Warning("[MailService] Failed to get messages: {0}", reason);
                return std::vector<MailMessage>();
            });
}

std::vector<MailMessage> MailService::NewestFirst(const std::vector<Document>& documents) const {
    std::vector<MailMessage> messages;
    for (const Document& document : documents) {
        if (std::optional<MailMessage> message = Accept(document)) {
            messages.push_back(std::move(*message));
        }
    }
    // Compares instants and not texts, as "02.01.2025" would sort below "25.12.2024" although it
    // is later. Being stable, the sort keeps mails of the same instant in the store's order.
    std::ranges::stable_sort(messages, std::greater(), [](const MailMessage& message) {
        return ReadMailDate(message.createdAt).value_or(DateTime::Never());
    });
    return messages;
}

std::optional<MailMessage> MailService::Accept(const Document& document) const {
    std::optional<MailMessage> message = ParseMailMessageFromDocument(document);
    // An empty addressee means everyone. With the user id "a", mails for "" and "a" pass and one
    // for "b" does not.
    const bool isMine = message && (message->targetUserId.empty() || message->targetUserId == userId);
    return isMine && !IsMessageExpired(*message) ? message : std::nullopt;
}

std::optional<MailMessage> MailService::ParseMailMessageFromDocument(const Document& document) {
    // These three may be missing, but if present they must be texts, or the whole mail is refused.
    for (const char* field : {"title", "content", "messageType"}) {
        if (document.Has(field) && !document.Text(field)) {
            Log::Error("[MailService] Failed to parse message from document {0}: '{1}' is not a text", document.id,
                       field);
            return std::nullopt;
        }
    }
    // The remaining fields are treated more mildly: a `rewardJson` stored as a number counts as
    // left out.
    const auto text = [&](const char* field, const char* otherwise = "") {
        return document.Text(field).value_or(otherwise);
    };
    MailMessage message{.messageId = document.id,
                        .title = text("title"),
                        .content = text("content"),
                        .messageType = text("messageType", "News"),
                        .rewardJson = text("rewardJson"),
                        .imageUrl = text("imageUrl"),
                        .targetUserId = text("targetUserId"),
                        .createdAt = text("createdAt"),
                        .expiresAt = text("expiresAt")};
    // An undated mail counts as written now, at every fetch anew, and so sorts ahead of those with
    // past dates.
    if (message.createdAt.empty()) {
        message.createdAt = Clock::UtcNow().ToString(DateTime::Iso);
    }
    return message;
}

bool MailService::IsMessageExpired(const MailMessage& message) {
    const std::optional<DateTime> expiry = ReadMailDate(message.expiresAt);
    // Without a readable expiry the mail does not run out. One that ends at 18:30 local time,
    // three hours ahead of UTC, is still valid at 15:30 UTC exactly and expired right after.
    return expiry && Clock::UtcNow() > *expiry;
}

// Answers that there is no state, whatever the id; the marks are in the player's save.
Answer<std::optional<MailMessageState>> MailService::GetMessageStateAsync(const std::string& /*messageId*/) {
    return AnswerSoon(*this, std::optional<MailMessageState>());
}

// Pays nothing. MailController has MailRewardHandler do that.
void MailService::ClaimRewardAsync(const std::string& messageId) const {
    Log::Info("[MailService] Reward claimed for message: {0} (no state tracking)", messageId);
}

// The document stays in the cloud, and only listeners to the event learn of the deletion.
void MailService::DeleteMessageAsync(const std::string& messageId) const {
    Log::Info("[MailService] Message deleted: {0} (no state tracking)", messageId);
    OnMessageDeleted(messageId);
}

} // namespace orsk
