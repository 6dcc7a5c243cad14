#pragma once

#include "core/rewards/reward_entry.h"
#include "menu/key_chests/key_chest_config.h"

#include <vector>

namespace orsk {

using ChestRewardResult = ResolvedReward;

/// The dice of a key chest.
class IRewardDropCalculator {
public:
    virtual ~IRewardDropCalculator() = default;
    /// In per cent.
    virtual bool ShouldDrop(float dropChance) const = 0;
    /// Both ends included.
    virtual int RollAmount(int min, int max) const = 0;
};

/// The key chests' dice, thrown with the game's seeded random numbers.
class DropChanceCalculator final : public IRewardDropCalculator {
public:
    bool ShouldDrop(float dropChance) const override;
    /// `min`, when `max` is below it.
    int RollAmount(int min, int max) const override;
};

/// Turns a rolled row into what the wallet is to earn.
class IGameElementExpander {
public:
    virtual ~IGameElementExpander() = default;
    virtual std::vector<ResolvedReward> ExpandIfNeeded(const ResourceTypeSO& resource, int amount) const = 0;
};

/// An element goes straight into the record as new towers or spells, and leaves nothing to earn.
class GameElementExpander final : public IGameElementExpander {
public:
    std::vector<ResolvedReward> ExpandIfNeeded(const ResourceTypeSO& resource, int amount) const override;
};

/// What an opened key chest pays.
class IChestRewardPool {
public:
    virtual ~IChestRewardPool() = default;
    /// Each call rolls anew, and may add instances to the record.
    virtual std::vector<ChestRewardResult> RollRewards() const = 0;
};

/// Pays one row of a chest's pool, picked by weight.
class WeightedRewardPool final : public IChestRewardPool {
public:
    WeightedRewardPool(const KeyChestConfigSO& chest, const IRewardDropCalculator& calculator,
                       const IGameElementExpander& expander)
        : config(chest), dropCalculator(calculator), elementExpander(expander) {}

    std::vector<ChestRewardResult> RollRewards() const override;
    /// Null when no row has a weight.
    static const KeyChestRewardEntry* PickWeighted(const std::vector<KeyChestRewardEntry>& rows);

private:
    const KeyChestConfigSO& config;
    const IRewardDropCalculator& dropCalculator;
    const IGameElementExpander& elementExpander;
};

} // namespace orsk
