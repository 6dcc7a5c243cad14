/*
 * Announces a drop to the general listeners first, then to those of its resource's category; a
 * packet without a type gets only the first call.
 */
#include "battle/enemies/loot/loot_events.h"

#include "core/resources/resource_type.h"

namespace orsk {

void LootEvents::TriggerLootDropped(const LootPacket& packet) {
    OnLootDropped(packet);
    if (!packet.Type) {
        return;
    }
    switch (packet.Type->Category) {
    case ResourceTypeSO::ResourceCategory::Currency: OnCurrencyDrop(packet); break;
    case ResourceTypeSO::ResourceCategory::Item: OnItemDrop(packet); break;
    case ResourceTypeSO::ResourceCategory::XP: OnXPDrop(packet); break;
    }
}

} // namespace orsk
