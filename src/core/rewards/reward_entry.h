#pragma once

#include "engine/base/ref.h"

namespace orsk {

class Archive;
class HeroInnitSO;
class ResourceTypeSO;
class SpellStrategySO;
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

/// An amount of a resource, ready to be paid or shown.
struct ResolvedReward {
    Ref<const ResourceTypeSO> Resource;
    int Amount = 0;
};

} // namespace orsk
