/*
 * Takes rewards from a table to final amounts. A source picks the rows that fit the context,
 * Calculate filters and scales them, and Resolve swaps generic scroll stacks for particular
 * scrolls. Each stage returns a new list and leaves its input as it was. RewardResolverHelper
 * enters at the last stage, for reward rows whose amounts are already settled.
 */
#include "core/rewards/reward_pipeline.h"

#include "core/resources/resource_type.h"
#include "core/rewards/reward_expansion.h"

namespace orsk {

std::vector<LevelRewardEntry> CampaignRewardSource::GetEntries(const RewardContext& ctx) const {
    return so ? so->GetRewardsFor(ctx.Difficulty) : std::vector<LevelRewardEntry>();
}

std::vector<LevelRewardEntry> BossRushRewardSource::GetEntries(const RewardContext& ctx) const {
    if (!data) {
        return {};
    }
    const BossRushRewardThreshold* highest = nullptr;
    for (const BossRushRewardThreshold& threshold : data->bossRushRewardTable) {
        // The whole table is scanned, so its rows need no order. With thresholds 5, 10 and 20 and
        // 12 waves cleared, the row for 10 wins; of two equal thresholds the first one stays.
        const bool reached = threshold.waveThreshold <= static_cast<float>(ctx.WavesCleared);
        if (reached && (!highest || threshold.waveThreshold > highest->waveThreshold)) {
            highest = &threshold;
        }
    }
    return highest ? highest->rewards : std::vector<LevelRewardEntry>();
}

std::vector<LevelRewardEntry> DailyRewardSource::GetEntries(const RewardContext& ctx) const {
    const std::vector<LevelRewardEntry> cycle = CampaignRewardSource::GetEntries(ctx);
    if (cycle.empty()) {
        return {};
    }
    // Max keeps a negative day from producing a negative index. In a cycle of 7 rows, day 9 gives
    // index 2, the third row.
    return {cycle[Max(ctx.DayIndex, 0) % Count(cycle)]};
}

// Built on the first call and then shared, which works because the provider holds no state.
const DefaultRewardMultiplierProvider& DefaultRewardMultiplierProvider::Instance() {
    static const DefaultRewardMultiplierProvider shared;
    return shared;
}

float DefaultRewardMultiplierProvider::GetMultiplier(MapDiffuculty difficulty,
                                                     const ResourceTypeSO& /*resource*/) const {
    switch (difficulty) {
    case MapDiffuculty::Hard: return 1.15f;
    case MapDiffuculty::NoMercy: return 1.3f;
    case MapDiffuculty::Nightmare: return 1.5f;
    default: return 1;
    }
}

std::vector<ResolvedReward> RewardCalculator::Calculate(const IRewardSource& source, const RewardContext& ctx,
                                                        const IRewardMultiplierProvider& mult) {
    std::vector<ResolvedReward> rewards;
    for (const LevelRewardEntry& row : source.GetEntries(ctx)) {
        if (!row.resourceType || !row.isGuaranteed || !row.showInPreview) {
            continue;
        }
        const float multiplier = Max(mult.GetMultiplier(ctx.Difficulty, *row.resourceType), 0);
        // Each row is rounded by itself, and one that comes to 0 is dropped. A fixed amount of 3
        // on NoMercy is 3.9 and pays 4.
        if (const int amount = RoundToInt(multiplier * static_cast<float>(row.fixedAmount)); amount > 0) {
            rewards.push_back({row.resourceType, amount});
        }
    }
    return rewards;
}

std::vector<ResolvedReward> DefaultRewardResolver::Resolve(const std::vector<ResolvedReward>& rewards) const {
    using namespace RewardExpansionUtils;
    std::vector<ResolvedReward> resolved;
    for (const ResolvedReward& reward : rewards) {
        // A generic stack is replaced at its own place in the list, so the order of the rest
        // holds. A row with a null resource passes through unchanged.
        if (reward.Resource && IsGenericScroll(reward.Resource->resourceID)) {
            std::ranges::copy(ExpandGenericScroll(reward.Amount, IsTowerScroll(reward.Resource->resourceID)),
                              std::back_inserter(resolved));
        } else {
            resolved.push_back(reward);
        }
    }
    return resolved;
}

std::vector<ResolvedReward> DefaultRewardResolver::ExpandGenericScroll(int totalAmount, bool isTower) {
    // The namespace is needed: without it the name would find this member again and recurse
    // without end.
    return RewardExpansionUtils::ExpandGenericScroll(totalAmount, isTower);
}

std::vector<RewardEntry> RewardResolverHelper::ResolveRewards(const std::vector<RewardEntry>& rewards) {
    std::vector<ResolvedReward> resources;
    for (const RewardEntry& row : rewards) {
        if (row.resourceType && row.amount > 0) {
            resources.push_back({row.resourceType, row.amount});
        }
    }
    std::vector<RewardEntry> resolved;
    for (const ResolvedReward& reward : DefaultRewardResolver().Resolve(resources)) {
        // Only the resource and the amount are carried over, so isNewUnlock is false in the result
        // even where the input row had it set.
        resolved.push_back({reward.Resource, reward.Amount});
    }
    return resolved;
}

} // namespace orsk
