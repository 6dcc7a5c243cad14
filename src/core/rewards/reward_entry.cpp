#include "core/rewards/reward_entry.h"

#include "core/definitions/definition_database.h"
#include "engine/data/archive.h"

namespace orsk {

void RewardEntry::Fields(Archive& a) {
    a("resourceType", resourceType)("amount", amount)("resourceHero", resourceHero)("resourceTower", resourceTower);
    a("resourceSpell", resourceSpell)("isNewUnlock", isNewUnlock);
}

} // namespace orsk
