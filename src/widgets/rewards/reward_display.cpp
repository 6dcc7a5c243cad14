/*
 * Picks the way a reward tile is dressed from the kind its record carries, and dresses it through
 * one of three stateless strategies. A caller gives the record's `DisplayType` to the factory and
 * hands the same record to the strategy it gets back, which casts it to the concrete type to reach
 * the extra fields.
 */
#include "widgets/rewards/reward_display.h"

#include "widgets/rewards/reward_tiles.h"

namespace orsk {
namespace {

class ResourceDisplayStrategy final : public IRewardDisplayStrategy {
    void Display(RewardItemUI& ui, const IRewardDisplayData& data) const override {
        if (const auto* reward = dynamic_cast<const ResourceRewardDisplayData*>(&data)) {
            ui.SetupIcon(reward->Icon, reward->Amount, reward->ResourceType);
        }
    }
};

template <class Data> class InstanceDisplayStrategy final : public IRewardDisplayStrategy {
    void Display(RewardItemUI& ui, const IRewardDisplayData& data) const override {
        if (const auto* reward = dynamic_cast<const Data*>(&data)) {
            ui.SetupWithRarity(reward->Icon, reward->Amount, reward->Rarity, reward->Instance.Get());
        }
    }
};

using TowerInstanceDisplayStrategy = InstanceDisplayStrategy<TowerInstanceRewardDisplayData>;
using SpellInstanceDisplayStrategy = InstanceDisplayStrategy<SpellInstanceRewardDisplayData>;

} // namespace

// The strategies are function statics, built once, so the returned reference stays good after the
// call. A value with no case of its own, `Resource` among them, gets the resource strategy.
const IRewardDisplayStrategy& RewardDisplayStrategyFactory::GetStrategy(RewardDisplayType displayType) {
    static const ResourceDisplayStrategy resource;
    static const TowerInstanceDisplayStrategy tower;
    static const SpellInstanceDisplayStrategy spell;
    switch (displayType) {
    case RewardDisplayType::TowerInstance: return tower;
    case RewardDisplayType::SpellInstance: return spell;
    default: return resource;
    }
}

} // namespace orsk
