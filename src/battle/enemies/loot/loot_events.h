#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"

namespace orsk {

class Object;
class ResourceTypeSO;

/// Where a level's loot is announced: as it drops, and as its icon reaches the counter, which is when it is paid.
class LootEvents {
public:
    struct LootPacket {
        Ref<const ResourceTypeSO> Type;
        int Amount = 0;
        Vec3 WorldPosition;
        Ref<Object> Source;
    };

    static inline StaticEvent<const LootPacket&> OnLootDropped;
    static inline StaticEvent<const LootPacket&> OnLootArrived;
    // One of these follows `OnLootDropped`, by the resource's category.
    static inline StaticEvent<const LootPacket&> OnCurrencyDrop;
    static inline StaticEvent<const LootPacket&> OnItemDrop;
    static inline StaticEvent<const LootPacket&> OnXPDrop;

    static void TriggerLootDropped(const LootPacket& packet);
    static void TriggerLootArrived(const LootPacket& packet) { OnLootArrived(packet); }
};

} // namespace orsk
