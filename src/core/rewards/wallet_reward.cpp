/*
 * Checks that a reward paid straight into the wallet has a positive amount and a resource that is
 * useful there.
 */
#include "core/rewards/wallet_reward.h"

#include "core/resources/resource_database.h"
#include "core/rewards/reward_expansion.h"

namespace orsk {

void CheckWalletReward(const ResourceTypeSO& resource, int amount, Problems& problems) {
    using namespace RewardExpansionUtils;
    const std::string& id = resource.resourceID;
    problems.Require(amount > 0, "the amount of '{0}' must be at least 1", id);
    // Elements and generic scrolls have a use only once RewardExpansionUtils has expanded them, a
    // step that a direct payment skips.
    problems.Require(!IsTowerElement(id) && !IsSpellElement(id) && !IsGenericScroll(id) && id != ResourceIds::XP,
                     "'{0}' is of no use in the wallet, and nothing here turns it into what it stands for", id);
}

} // namespace orsk
