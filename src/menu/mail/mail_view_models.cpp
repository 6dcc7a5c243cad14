#include "menu/mail/mail_view_models.h"

#include "engine/base/enum_names.h"
#include "engine/time/clock.h"
#include "menu/mail/mail_rewards.h"

#include <algorithm>

namespace orsk {

MessageViewModel::MessageViewModel(const MailMessage& message, MailMessageState state)
    : MessageId(message.messageId), Title(message.title), Content(message.content),
      MessageType(ParseEnum<MailMessageType>(message.messageType).value_or(MailMessageType::News)),
      IsRead(state.isRead), IsClaimed(state.isClaimed), ImageUrl(message.imageUrl),
      CreatedAt(ReadMailDate(message.createdAt).value_or(Clock::UtcNow())), ExpiresAt(ReadMailDate(message.expiresAt)),
      Rewards(RewardEntryWrapper::Deserialize(message.rewardJson)) {}

bool MessageViewModel::IsExpired() const { return ExpiresAt && Clock::UtcNow() > *ExpiresAt; }

const MessageViewModel* MailViewModel::Find(std::string_view messageId) const {
    const auto found = std::ranges::find(messages, messageId, &MessageViewModel::MessageId);
    return found == messages.end() ? nullptr : &*found;
}

int MailViewModel::UnreadCount() const {
    return static_cast<int>(std::ranges::count(messages, false, &MessageViewModel::IsRead));
}

void MailViewModel::UpdateMessages(std::vector<MessageViewModel> list) {
    messages = std::move(list);
    OnMessagesUpdated();
}

} // namespace orsk
