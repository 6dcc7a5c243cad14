#pragma once

#include "core/rewards/reward_entry.h"
#include "core/rewards/reward_tables.h"

// From a reward table to amounts, in three stages that pay nothing and show nothing:
//
//     DefaultRewardResolver().Resolve(RewardCalculator::Calculate(
//         CampaignRewardSource(level), {difficulty, true}, DefaultRewardMultiplierProvider::Instance()));

namespace orsk {

/// What a reward table is chosen by: the difficulty, the outcome, the waves cleared, a rank and a day.
struct RewardContext {
    MapDiffuculty Difficulty = MapDiffuculty::Normal;
    bool Won = false;
    int WavesCleared = 0;
    int Rank = 0;
    int DayIndex = 0;
};

/// Chooses the rows of a table. A source without a table has none.
class IRewardSource {
public:
    virtual ~IRewardSource() = default;
    virtual std::vector<LevelRewardEntry> GetEntries(const RewardContext& ctx) const = 0;
};

/// The level's rows for the difficulty.
class CampaignRewardSource : public IRewardSource {
public:
    explicit CampaignRewardSource(const LevelRewardSO* rewards) : so(rewards) {}
    std::vector<LevelRewardEntry> GetEntries(const RewardContext& ctx) const override;

private:
    Ref<const LevelRewardSO> so;
};

/// The rows of the highest threshold reached, and of that one alone.
class BossRushRewardSource final : public IRewardSource {
public:
    explicit BossRushRewardSource(const BossRushRewardData* table) : data(table) {}
    std::vector<LevelRewardEntry> GetEntries(const RewardContext& ctx) const override;

private:
    Ref<const BossRushRewardData> data;
};

/// One row a day, round and round.
class DailyRewardSource final : public CampaignRewardSource {
public:
    using CampaignRewardSource::CampaignRewardSource;
    std::vector<LevelRewardEntry> GetEntries(const RewardContext& ctx) const override;
};

/// The whole of one table.
class EndlessRewardSource final : public IRewardSource {
public:
    explicit EndlessRewardSource(DifficultyRewardData rewards) : table(std::move(rewards)) {}
    std::vector<LevelRewardEntry> GetEntries(const RewardContext& /*ctx*/) const override {
        return table.rewardEntries;
    }

private:
    DifficultyRewardData table;
};

/// Scales an amount by the difficulty and the resource.
class IRewardMultiplierProvider {
public:
    virtual ~IRewardMultiplierProvider() = default;
    virtual float GetMultiplier(MapDiffuculty difficulty, const ResourceTypeSO& resource) const = 0;
};

/// Pays more on harder difficulties, whatever the resource.
class DefaultRewardMultiplierProvider final : public IRewardMultiplierProvider {
public:
    static const DefaultRewardMultiplierProvider& Instance();
    float GetMultiplier(MapDiffuculty difficulty, const ResourceTypeSO& resource) const override;
};

namespace RewardCalculator {
/// The guaranteed, previewed rows times the multiplier, so that a win pays exactly what its preview shows.
std::vector<ResolvedReward> Calculate(const IRewardSource& source, const RewardContext& ctx,
                                      const IRewardMultiplierProvider& mult);
} // namespace RewardCalculator

/// Turns generic rewards into particular ones.
class IRewardResolver {
public:
    virtual ~IRewardResolver() = default;
    virtual std::vector<ResolvedReward> Resolve(const std::vector<ResolvedReward>& rewards) const = 0;
};

/// Replaces generic scroll stacks by the scrolls of towers and spells. Each call draws anew.
class DefaultRewardResolver final : public IRewardResolver {
public:
    std::vector<ResolvedReward> Resolve(const std::vector<ResolvedReward>& rewards) const override;
    static std::vector<ResolvedReward> ExpandGenericScroll(int totalAmount, bool isTower);
};

namespace RewardResolverHelper {
/// The rows that pay a resource, with generic scrolls resolved. Towers, heroes and spells are left out.
std::vector<RewardEntry> ResolveRewards(const std::vector<RewardEntry>& rewards);
} // namespace RewardResolverHelper

} // namespace orsk
