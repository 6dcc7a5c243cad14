/*
 * Checks the way from a reward table to what a player is given. A source picks rows for a context,
 * the calculator scales and filters them, and the helpers below it turn generic scrolls and
 * elements into things that fit the towers and spells in the save. The fixture reduces results to
 * sorted amounts, so most checks do not depend on the order of rows.
 */
#include "core/resources/resource_type.h"
#include "core/rewards/reward_expansion.h"
#include "core/rewards/reward_pipeline.h"
#include "support/save_test.h"

namespace orsk {
namespace {

using namespace RewardExpansionUtils;

class RewardsTest : public SaveTest {
protected:
    static const ResourceTypeSO& Type(std::string_view id) { return Assets::Get<ResourceTypeSO>(id); }
    // A guaranteed row with a fixed amount leaves nothing to chance, so the tests can compare
    // exact numbers.
    static LevelRewardEntry Gold(int amount) {
        return {.resourceType = Type("Gold"), .isGuaranteed = true, .fixedAmount = amount};
    }

    /// The amounts, the smallest first.
    static std::vector<int> Amounts(const std::vector<ResolvedReward>& rewards) {
        std::vector<int> amounts;
        std::ranges::transform(rewards, std::back_inserter(amounts), &ResolvedReward::Amount);
        std::ranges::sort(amounts);
        return amounts;
    }
    static std::vector<int> Paid(const IRewardSource& source, const RewardContext& context) {
        return Amounts(RewardCalculator::Calculate(source, context, DefaultRewardMultiplierProvider::Instance()));
    }
};

TEST_F(RewardsTest, DifficultyMultipliesWithTiesToEven) {
    using enum MapDiffuculty;
    LevelRewardSO level;
    // The Hard cases admit a single factor, 1.15: 10 gives 11.5, which goes up to 12, and 30 gives
    // 34.5, which goes down to 34. Rounding halves up would pay 35.
    const std::tuple<int, MapDiffuculty, int> cases[] = {
        {10, Normal, 10}, {10, Hard, 12}, {30, Hard, 34}, {5, NoMercy, 6}, {3, Nightmare, 4}};
    for (const auto& [amount, difficulty, paid] : cases) {
        // Just the first row may be paid. The others drop out for being zero, negative, not
        // guaranteed, or kept from the preview.
        level.baseRewardEntries = {Gold(amount), Gold(0), Gold(-3), Gold(7), Gold(7)};
        level.baseRewardEntries[3].isGuaranteed = false;
        level.baseRewardEntries[4].showInPreview = false;
        EXPECT_EQ(Paid(CampaignRewardSource(&level), {difficulty}), std::vector{paid});
    }
}

TEST_F(RewardsTest, EachSourceChoosesItsRows) {
    LevelRewardSO level;
    level.rewardsPerDifficulty = {{MapDiffuculty::Hard, {Gold(100)}}, {MapDiffuculty::Normal, {Gold(1), Gold(2)}}};
    // With an empty context the Normal rows are chosen, although Hard stands first in the table.
    EXPECT_EQ(Paid(CampaignRewardSource(&level), {}), (std::vector{1, 2}));
    // Day index 3 lies past the end of the two rows and still pays one of them, the second.
    EXPECT_EQ(Paid(DailyRewardSource(&level), {.DayIndex = 3}), std::vector{2});
    EXPECT_EQ(Paid(EndlessRewardSource(level.rewardsPerDifficulty[0]), {}), std::vector{100});
    EXPECT_TRUE(Paid(CampaignRewardSource(nullptr), {}).empty());

    BossRushRewardData rush;
    // The rows are out of order and 5 occurs twice. The highest threshold reached decides, so 9
    // waves pay the 5 row, the first of the two, and 12 waves pay the 10 row without the lower
    // ones.
    rush.bossRushRewardTable = {{10, {Gold(10)}}, {5, {Gold(5)}}, {5, {Gold(6)}}};
    EXPECT_TRUE(Paid(BossRushRewardSource(&rush), {.WavesCleared = 4}).empty());
    EXPECT_EQ(Paid(BossRushRewardSource(&rush), {.WavesCleared = 9}), std::vector{5});
    EXPECT_EQ(Paid(BossRushRewardSource(&rush), {.WavesCleared = 12}), std::vector{10});
}

TEST_F(RewardsTest, AStackOfScrollsIsSharedOutAndNoneIsLost) {
    EXPECT_EQ(Amounts(ExpandGenericScroll(10, true)), (std::vector{3, 3, 4}));
    // With fewer scrolls than the three towers, no row of zero is made.
    EXPECT_EQ(Amounts(ExpandGenericScroll(2, true)), (std::vector{1, 1}));

    auto& towers = PlayerSave().towerInstances;
    // A tower whose definition is gone takes no share: 8 is still split three ways.
    towers["old"].DefinitionID = "Retired";
    EXPECT_EQ(Amounts(ExpandGenericScroll(8, true)), (std::vector{2, 3, 3}));
    towers.RemoveIf([](const auto& row) { return row.first != "old"; });
    // When that tower is the only one left, the stack stays generic instead of being lost.
    EXPECT_EQ(ExpandGenericScroll(8, true).at(0).Resource->resourceID, "TowerStack");
    towers.Clear();
    // Parentheses, not braces: this is ten rows of 1, as an empty collection gives the scrolls out
    // singly.
    EXPECT_EQ(Amounts(ExpandGenericScroll(10, true)), std::vector(10, 1));
}

TEST_F(RewardsTest, ResolvingKeepsOnlyWhatTheWalletCanTake) {
    // The zero amount and the row without a type are dropped. The generic spell stack becomes
    // scrolls of the one spell owned, and the Diamond row stays.
    const auto rows = RewardResolverHelper::ResolveRewards(
        {{Type("Gold"), 0}, {.amount = 1}, {Type("SpellStack"), 6}, {Type("Diamond"), 2}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Format("{0} {1}", rows[0].resourceType->resourceID, rows[0].amount), "MeteorSpellScroll 6");
}

TEST_F(RewardsTest, AnElementBecomesNumberedCopiesOfWhatIsOwned) {
    PlayerSave().towerInstances.RemoveIf([](const auto& row) { return row.second.DefinitionID != "Archer"; });
    const auto created = ExpandTowerElement("TowerElementEpic", 3);
    ASSERT_EQ(created.size(), 3u);
    // The Archer already owned is the first, so three copies are numbered 2 to 4 and the last of
    // them is #4.
    EXPECT_EQ(created[2]->DisplayName, "Archer Tower #4");
    EXPECT_EQ(created[2]->Rarity, RarityType::Epic);
    EXPECT_GT(created[2]->BaseStats[StatType::Damage], 0);
    EXPECT_EQ(PlayerSave().towerInstances.Count(), 4);

    // Of the two rarities in this id, the one at its end counts; an id with none yields nothing.
    EXPECT_EQ(ExpandSpellElement("SpellElementRareCommon", 1).at(0)->Rarity, RarityType::Common);
    EXPECT_TRUE(ExpandSpellElement("SpellElement", 1).empty());
}

} // namespace
} // namespace orsk
