#pragma once

#include "core/rewards/reward_entry.h"

#include <string>
#include <vector>

namespace orsk {

/// The rewards of a mail as they travel: `{"rewards": [{"resourceType": "Diamond", "amount": 50}]}`.
struct RewardEntryWrapper {
    std::vector<RewardEntry> rewards;

    /// A text that is empty or malformed holds no rewards.
    static std::vector<RewardEntry> Deserialize(std::string_view json);
    /// Empty for no rewards.
    static std::string Serialize(std::vector<RewardEntry> rewards);
    void Fields(Archive& a);
};

/// Pays a mail's resources into the wallet. It does not save.
class MailRewardHandler {
public:
    /// False when the mail has no rewards.
    static bool ClaimReward(const std::string& messageId, std::string_view rewardJson);
    static void GrantRewards(const std::vector<RewardEntry>& rewards);
    /// A mail pays resources only.
    static bool IsPayable(const RewardEntry& entry) { return entry.resourceType && entry.amount > 0; }
};

} // namespace orsk
