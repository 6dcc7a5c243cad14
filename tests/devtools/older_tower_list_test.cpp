/*
 * Checks that the older tower list sells a level once and then refuses the next: every stage of
 * the Fire tower is priced at 60 gold, and the first purchase leaves only 40.
 */
#include "core/definitions/tower_definition.h"
#include "core/save/meta_save_manager.h"
#include "support/game_test.h"

namespace orsk {
namespace {

using OlderTowerListTest = GameTest;

TEST_F(OlderTowerListTest, ALevelIsBoughtOnlyWhileItsPriceIsHeld) {
    options.developer = true;
    Launch("OlderCollection");
    Assets::Get<TowerDefinitionSO>("Fire").upgradeStages.assign(2, {.TowerUpgradeCost = {.goldCost = 60}});
    for (const char* target : {"OpenTowerList", "Card_Fire", "Upgrade"}) {
        player.Tap(target);
        Advance(0.5f);
    }
    EXPECT_EQ(PlayerSave().towers["Fire"].level, 1);
    EXPECT_EQ(player.Read("GoldCost"), "Gold: 40/60");
    EXPECT_FALSE(player.CanTap("Upgrade"));
}

} // namespace
} // namespace orsk
