/*
 * Splits arriving loot by category: experience goes straight to the wallet, while the rest adds up
 * per resource until CommitSessionLoot earns it. Committing does not clear the totals, so a second
 * commit without ClearSession in between would earn them again.
 */
#include "battle/level/session_loot.h"

#include "battle/enemies/loot/loot_events.h"
#include "core/resources/resource_manager.h"

namespace orsk {

void SessionLootTracker::Track(const ResourceTypeSO& type, int amount) {
    int& total = sessionLoot[type];
    // The sum stops at the integer limit instead of wrapping round.
    total = SaturatingAdd(total, amount);
}

void LootManager::Created() {
    LootEvents::OnLootArrived.Add(*this, [this](const LootEvents::LootPacket& packet) {
        if (packet.Type) {
            Collect(*packet.Type, packet.Amount);
        }
    });
}

void LootManager::Collect(const ResourceTypeSO& type, int amount) {
    if (type.Category == ResourceTypeSO::ResourceCategory::XP) {
        ResourceManager::Instance()->Earn(&type, amount);
    } else {
        tracker.Track(type, amount);
        OnSessionLootChanged(type, tracker.GetAmount(type));
    }
}

void LootManager::CommitSessionLoot() const {
    for (const auto& [resource, total] : tracker.GetSessionLoot()) {
        ResourceManager::Instance()->Earn(resource, total);
    }
}

} // namespace orsk
