#pragma once

#include "core/resources/resource_type.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

namespace orsk {

/// The loot that a level has gathered so far.
class SessionLootTracker {
public:
    /// In the order of first arrival.
    using Totals = OrderedMap<Ref<const ResourceTypeSO>, int>;

    void Track(const ResourceTypeSO& type, int amount);
    int GetAmount(const ResourceTypeSO& type) const { return sessionLoot.ValueOr(&type); }
    const Totals& GetSessionLoot() const { return sessionLoot; }
    void Clear() { sessionLoot.Clear(); }

private:
    Totals sessionLoot;
};

/// Takes the loot that reaches the interface: experience is earned at once, and the rest is kept for the level's end.
class LootManager final : public Singleton<LootManager> {
public:
    /// With the resource's new total.
    Event<const ResourceTypeSO&, int> OnSessionLootChanged;

    SessionLootTracker::Totals GetSessionLootSummary() const { return tracker.GetSessionLoot(); }
    /// Earns every total into the wallet, and keeps them.
    void CommitSessionLoot() const;
    void ClearSession() { tracker.Clear(); }

private:
    void Created() override;
    void Collect(const ResourceTypeSO& type, int amount);

    SessionLootTracker tracker;
};

/// What cards have added to the chances and amounts of drops. Bonuses add up: 0.2 and 0.3 make a multiplier of 1.5.
class LootModifierManager final : public Singleton<LootModifierManager> {
public:
    using Category = ResourceTypeSO::ResourceCategory;

    void AddAmountModifier(Category category, float bonusValue) { amountBonus[category] += bonusValue; }
    void AddDropRateModifier(Category category, float bonusValue) { dropRateBonus[category] += bonusValue; }
    float GetAmountMultiplier(Category category) const { return 1 + amountBonus.ValueOr(category); }
    float GetDropRateMultiplier(Category category) const { return 1 + dropRateBonus.ValueOr(category); }
    void ClearModifiers() {
        amountBonus.Clear();
        dropRateBonus.Clear();
    }

private:
    OrderedMap<Category, float> amountBonus;
    OrderedMap<Category, float> dropRateBonus;
};

} // namespace orsk
