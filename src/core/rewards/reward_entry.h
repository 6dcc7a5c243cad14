#pragma once

#include "engine/base/ref.h"

#include <string>

namespace orsk {

class Archive;
class HeroInnitSO;
class ResourceTypeSO;
class SpellStrategySO;
class Sprite;
class TowerDefinitionSO;

/// The reward row that every feature shares. One of the four references is set; displays test them in this order.
struct RewardEntry {
    Ref<const ResourceTypeSO> resourceType;
    int amount = 0;
    Ref<const HeroInnitSO> resourceHero;
    Ref<const TowerDefinitionSO> resourceTower;
    Ref<const SpellStrategySO> resourceSpell;
    bool isNewUnlock = false;

    void Fields(Archive& a);
};

/// How a reward row is shown, whichever of the four it holds.
struct RewardLook {
    /// Null when the row holds nothing.
    const Sprite* icon = nullptr;
    std::string title;
    std::string description;
    /// A spell counts as one even when the row says 0.
    int amount = 0;
};

RewardLook LookOf(const RewardEntry& reward);

/// An amount of a resource, ready to be paid or shown.
struct ResolvedReward {
    Ref<const ResourceTypeSO> Resource;
    int Amount = 0;
};

} // namespace orsk
