/*
 * Reads the rewards that a mail carries as JSON and pays them into the wallet. ClaimReward parses
 * the text and passes the entries to GrantRewards, which tests each one by itself. Paying twice is
 * not prevented here; the caller marks the mail as claimed first and saves afterwards.
 */
#include "menu/mail/mail_rewards.h"

#include "core/resources/resource_manager.h"
#include "engine/data/json.h"

namespace orsk {

void RewardEntryWrapper::Fields(Archive& a) { a("rewards", rewards); }

std::vector<RewardEntry> RewardEntryWrapper::Deserialize(std::string_view json) {
    if (json.empty()) {
        return {};
    }
    std::string problem;
    // Broken JSON ends as a warning and an empty list, so callers handle it like a mail without
    // rewards.
    const std::optional<RewardEntryWrapper> wrapper = FromJson<RewardEntryWrapper>(json, &problem);
    if (!wrapper) {
        Log::Warning("[RewardEntryWrapper] Unreadable rewards: {0}", problem);
        return {};
    }
    return wrapper->rewards;
}

std::string RewardEntryWrapper::Serialize(std::vector<RewardEntry> rewards) {
    return rewards.empty() ? "" : ToJson(RewardEntryWrapper{std::move(rewards)});
}

bool MailRewardHandler::ClaimReward(const std::string& messageId, std::string_view rewardJson) {
    const std::vector<RewardEntry> rewards = RewardEntryWrapper::Deserialize(rewardJson);
    if (rewards.empty()) {
        // The two texts tell a mail that never had rewards from one whose JSON held none or could
        // not be read.
        Log::Warning(rewardJson.empty() ? "[MailRewardHandler] No reward JSON for message: {0}"
                                        : "[MailRewardHandler] No rewards found for message: {0}",
                     messageId);
        return false;
    }
    GrantRewards(rewards);
    Log::Info("[MailRewardHandler] Rewards granted for message: {0}", messageId);
    return true;
}

void MailRewardHandler::GrantRewards(const std::vector<RewardEntry>& rewards) {
    for (const RewardEntry& entry : rewards) {
        // One bad entry does not hold back the others: of 50, 0 and 20, the 50 and the 20 are
        // paid.
        if (IsPayable(entry)) {
            ResourceManager::Instance()->Earn(entry.resourceType, entry.amount, "MailReward");
            Log::Info("[MailRewardHandler] Granted: {0} {1}", entry.amount, entry.resourceType->resourceName);
        } else {
            Log::Warning("[MailRewardHandler] Invalid reward entry, skipping");
        }
    }
}

} // namespace orsk
