#include "core/resources/resource_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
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

TEST_F(WayHomeTest, FromTheMenusLessonsWithTheFirstLevelOutOfView) {
    // A damaged record may hold later levels open with the menu's lessons still ahead. The map opens at the newest, and
    // the first level, to which the lessons lead, lies out of view until the map is scrolled.
    Start();
    Do("until scene Level_Tutorial\n play level\n tap NextLevel\n until visible NameEntry");
    for (const char* id : {"0", "1", "2", "3", "4", "5"}) {
        PlayerSave().unlockedLevelsByDifficulty[MapDiffuculty::Normal].Add(id);
    }
    SaveProgress();
    Do("relaunch\n find home");
    EXPECT_TRUE(PlayerSave().tutorialMetaCompleted);
}

} // namespace
} // namespace orsk
