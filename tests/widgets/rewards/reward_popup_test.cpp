/*
 * Checks how rewards are shown: the popup that reveals tiles in turn, the tiles with their
 * tooltips, the strategies that fill a tile, and the preview grid. Popup tests call Show with a
 * list, advance time, and read the amounts back through Shown, while the player taps and waits as
 * a user would. The popup is reached through Ensure every time, so one test can show it repeatedly
 * and look for leftovers.
 */
#include "core/definitions/definition_database.h"
#include "driver/player.h"
#include "engine/draw/sprite.h"
#include "support/save_test.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_popup.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {
namespace {

class RewardPopupTest : public SaveTest {
protected:
    using Texts = std::vector<std::string>;

    static RewardPopupController& Popup() { return RewardPopupController::Ensure(); }
    // The id must be one that the wallet knows, because the lookup result is dereferenced
    // unchecked.
    static const Sprite* IconOf(std::string_view id) { return Wallet().GetByID(id)->resourceIcon; }
    static std::vector<IconAmount> Gold(std::initializer_list<int> amounts) {
        std::vector<IconAmount> rewards;
        for (const int amount : amounts) {
            rewards.push_back({IconOf("Gold"), amount});
        }
        return rewards;
    }

    /// The amounts on the tiles that have begun to grow.
    static Texts Shown() {
        Texts amounts;
        for (const RewardItemUI& item : Popup().object.GetAllInChildren<RewardItemUI>()) {
            // Tiles still waiting their turn exist at scale 0, so counting children alone would
            // report them too early.
            if (item.object.LocalScale().x > 0) {
                amounts.push_back(item.tile->amount.Text());
            }
        }
        return amounts;
    }

    const driver::Player player{[this] { Step(); }};
};

TEST_F(RewardPopupTest, TilesComeOneByOneUnmergedAndPayNothing) {
    Popup().Show(Gold({250, 250, 0}));
    Advance(0.25f);
    EXPECT_EQ(Shown(), Texts{"x250"});
    Advance(1.5f);
    EXPECT_EQ(Shown(), (Texts{"x250", "x250", "x0"}));
    // The popup only displays: had it paid out the two 250s, this would read 600.
    EXPECT_EQ(Held("Gold"), 100);

    player.Tap("RewardPopup/Continue");
    player.WaitUntilGone("RewardPopup");
    // An empty list still opens the popup, just without tiles.
    Popup().Show(Gold({}));
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Shown(), Texts{});
}

TEST_F(RewardPopupTest, ASecondShowingLeavesNothingOfTheFirst) {
    const Present chest{IconOf("BronzeChest"), IconOf("BronzeChest"), Color::White, "Chest"};
    // All four pairings of plain and wrapped are tried, since either kind of first showing could
    // leave timers or tiles behind. At 0.7 seconds the second Show cuts into the first, and the
    // failed wait proves that no leftover step closes the new one.
    for (const bool firstIsWrapped : {false, true}) {
        for (const bool secondIsWrapped : {false, true}) {
            Popup().Show(Gold({1, 2, 3, 4}), firstIsWrapped ? std::optional(chest) : std::nullopt);
            Advance(0.7f);
            Popup().Show(Gold({9}), secondIsWrapped ? std::optional(chest) : std::nullopt);
            EXPECT_FALSE(player.WaitFor([] { return !Popup().IsOpen(); }, 5));
            EXPECT_EQ(Shown(), Texts{"x9"});
        }
    }
}

TEST_F(RewardPopupTest, ALongListScrollsAndKeepsItsButtonInReach) {
    Popup().Show(std::vector<IconAmount>(40, {IconOf("Gold"), 1}));
    player.Tap("RewardPopup/Continue");
    player.WaitUntilGone("RewardPopup");
}

TEST_F(RewardPopupTest, ATileExplainsItsRewardEvenOnceTheInstanceIsMergedAway) {
    Popup().Show(Gold({5}));
    player.Tap("Reward");
    player.WaitUntilVisible(Format("\"{0}\"", Wallet().GetByID("Gold")->description));

    // Both names refer into the save's map entry, so neither may be used after the Remove below.
    // The definition is looked up separately and stays usable for the last check.
    auto& [id, tower] = *PlayerSave().towerInstances.begin();
    const InstancedDefinition& definition = *FindDefinition(tower.DefinitionID, EntityType::Tower);
    Popup().Show({std::make_shared<TowerInstanceRewardDisplayData>(definition.Icon(), 1, RarityType::Epic, tower)});
    // The key is copied first because id lives inside the entry being erased. The tooltip opened
    // later must therefore work from what the display data holds, not from the save.
    PlayerSave().towerInstances.Remove(std::string(id));
    Advance(1.5f);
    RewardItemUI& item = *Popup().object.GetInChildren<RewardItemUI>();
    EXPECT_EQ(item.tile->frameColor, Theme::Get().Of(RarityType::Epic));
    item.OnClickShowTooltip();
    player.WaitUntilVisible(Format("\"{0}\"", definition.Name()));
}

TEST_F(RewardPopupTest, AStrategyLeavesAnotherKindsRewardAlone) {
    RewardItemUI& item = AddRewardItem(NewCanvas("Tiles"), *Wallet().GetByID("Gold"), 7);
    const SpellInstanceRewardDisplayData spell(IconOf("Diamond"), 1, RarityType::Rare, nullptr);
    // One tile serves every strategy and starts at x7. Once the matching strategy writes x1
    // nothing restores it, so the expectations rely on SpellInstance being the last value visited.
    for (const RewardDisplayType type : EnumValues<RewardDisplayType>()) {
        RewardDisplayStrategyFactory::GetStrategy(type).Display(item, spell);
        EXPECT_EQ(item.tile->amount.Text(), type == RewardDisplayType::SpellInstance ? "x1" : "x7");
    }
}

TEST_F(RewardPopupTest, APreviewGridCentresUpToFourCellsAndIndentsMore) {
    Group& grid = AddGrid(NewCanvas("Preview"), "Grid", {100, 100});
    // Going down from 5 checks that a refill replaces the old cells and also undoes the scrolling
    // layout: the indent of 45 must return to 0 at 4 cells, and 0 must empty the grid.
    for (const int count : {5, 4, 0}) {
        RewardUIPresenter::FillGrid(grid, std::vector<ResolvedReward>(count, {Wallet().GetByID("Gold"), 1200}));
        EXPECT_EQ(grid.object.ChildCount(), count);
        EXPECT_EQ(grid.GetLayout().align, count > 4 ? Anchor::TopLeft : Anchor::Center);
        EXPECT_EQ(grid.GetLayout().padding.low.x, count > 4 ? 45 : 0);
        for (const RewardGridItemUI& cell : grid.object.GetAllInChildren<RewardGridItemUI>()) {
            EXPECT_EQ(cell.tile->amount.Text() + cell.tile->corner.Text(), "1200✓");
        }
    }
}

} // namespace
} // namespace orsk
