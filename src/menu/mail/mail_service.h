#pragma once

#include "engine/scene/singleton.h"
#include "menu/mail/mail_message.h"
#include "services/online/document_store.h"

namespace orsk {

/// Reads the operators' mail from the cloud, and never writes there.
class MailService final : public Survivor<MailService> {
public:
    /// For each of this player's mails that is added or changed.
    Event<const MailMessage&> OnMessageReceived;
    Event<const std::string&> OnMessageRead;
    Event<const std::string&> OnMessageDeleted;

    /// Does nothing until the cloud link is ready.
    void Initialize();
    /// This player's current mail, newest first. A failure reads as no mail.
    Answer<std::vector<MailMessage>> GetMessagesAsync();

    /// Always nothing: the cloud holds no marks.
    Answer<std::optional<MailMessageState>> GetMessageStateAsync(const std::string& messageId);
    // The marks are kept on the device, so these only report, and there is nothing to wait for.
    void MarkAsReadAsync(const std::string& messageId) const { OnMessageRead(messageId); }
    void ClaimRewardAsync(const std::string& messageId) const;
    void DeleteMessageAsync(const std::string& messageId) const;

    /// Nothing when the title, the content or the type is not a text.
    static std::optional<MailMessage> ParseMailMessageFromDocument(const Document& document);
    static bool IsMessageExpired(const MailMessage& message);

private:
    void ListenToMessages();
    /// Nothing for a mail that is unreadable, has expired or is another player's.
    std::optional<MailMessage> Accept(const Document& document) const;
    std::vector<MailMessage> NewestFirst(const std::vector<Document>& documents) const;

    std::string userId;
};

} // namespace orsk
