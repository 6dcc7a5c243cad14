#include "core/resources/resource_database.h"
#include "core/resources/resource_manager.h"
#include "support/session_test.h"

namespace orsk {
namespace {

// Where the monkey once lost its way home. A player finds it, so the way home in the driver must too.
using WayHomeTest = SessionTest;

TEST_F(WayHomeTest, FromTheDiamondOfferOverTheCards) {
    Start();
    Do("career middle\n find home");
    ResourceManager& wallet = *ResourceManager::Instance();
    wallet.Set(wallet.GetByID(ResourceIds::Diamond), 0);
    Do("load Level_2\n play until Reroll\n tap Reroll\n expect visible Take\n expect blocked Card1");
    Do("find home\n expect scene MainMenu");
}

} // namespace
} // namespace orsk
