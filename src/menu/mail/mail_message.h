#pragma once

#include "engine/time/date_time.h"

#include <optional>
#include <string>

namespace orsk {

enum class MailMessageType { Update, News, Reward };

/// A mail as an operator wrote it. What they left out is empty.
struct MailMessage {
    std::string messageId;
    std::string title;
    std::string content;
    std::string messageType = "News";
    std::string rewardJson;
    std::string imageUrl;
    /// Empty for every player.
    std::string targetUserId;
    std::string createdAt;
    std::string expiresAt;
};

/// What the player has done with a mail.
struct MailMessageState {
    std::string messageId;
    bool isRead = false;
    bool isClaimed = false;
    std::optional<DateTime> deletedAt;
};

/// Reads "25.12.2024 18:30" or "25.12.2024 18.30", which have no zone. "Never" when it is unreadable.
DateTime ParseTurkishDateTime(std::string_view text);
/// The UTC instant of a date in that form or in ISO 8601. One that names no zone is the device's local time.
std::optional<DateTime> ReadMailDate(std::string_view text);

} // namespace orsk
