#include "core/save/meta_save_manager.h"
#include "support/game_test.h"

namespace orsk {
namespace {

using RelaunchTest = GameTest;

// The developer switch is what would let the save manager delete the save, were it built to.
TEST_F(RelaunchTest, TheMainMenuAsItIsBuiltWritesTheSaveAndKeepsIt) {
    for (const bool developer : {false, true}) {
        options.developer = developer;
        developer ? Relaunch() : Launch();
        ASSERT_TRUE(StepUntil([] { return MetaSaveManager::Instance()->gameInitialized; }));
        const std::string identity = PlayerSave().cloudUserId;
        const int experience = PlayerSave().currentXP;
        MetaSaveManager::Instance()->AddXP(7);

        Relaunch();
        ASSERT_TRUE(StepUntil([] { return MetaSaveManager::Instance()->gameInitialized; }));
        EXPECT_EQ(PlayerSave().cloudUserId, identity);
        EXPECT_EQ(PlayerSave().currentXP, experience + 7);
    }
}

} // namespace
} // namespace orsk
