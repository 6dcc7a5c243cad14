#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/base/event.h"
#include "menu/mail/mail_message.h"

namespace orsk {

/// What the screens show of one mail. Its dates are UTC.
struct MessageViewModel {
    explicit MessageViewModel(const MailMessage& message, MailMessageState state = {});

    std::string MessageId;
    std::string Title;
    std::string Content;
    MailMessageType MessageType;
    bool IsRead;
    bool IsClaimed;
    std::string ImageUrl;
    DateTime CreatedAt;
    std::optional<DateTime> ExpiresAt;
    std::vector<RewardEntry> Rewards;

    void MarkAsRead() { IsRead = true; }
    bool HasReward() const { return !Rewards.empty(); }
    bool CanClaim() const { return HasReward() && !IsClaimed; }
    bool IsExpired() const;
};

/// The mailbox as the screens see it, newest first.
class MailViewModel {
public:
    Event<> OnMessagesUpdated;

    const std::vector<MessageViewModel>& Messages() const { return messages; }
    /// Null when there is none.
    const MessageViewModel* Find(std::string_view messageId) const;
    int UnreadCount() const;
    bool HasUnreadMessages() const { return UnreadCount() > 0; }
    void UpdateMessages(std::vector<MessageViewModel> list);

private:
    std::vector<MessageViewModel> messages;
};

} // namespace orsk
