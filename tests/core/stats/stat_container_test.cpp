/*
 * Checks how a stat is worked out from its base and its modifiers, and which rarity rules apply
 * when the content gives none or only some. Modifiers are grouped by a source name, which is also
 * the handle for removing them.
 */
#include "core/rarity/rarity_config.h"
#include "core/stats/stat_container.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

using StatsTest = EngineTest;
using enum StatType;

TEST_F(StatsTest, PercentagesActOnTheBaseAndEveryFlatModifier) {
    StatContainer stats({{Damage, 10}});
    stats.AddModifier(Damage, {"a", ModifierType::Percentage, 0.1f});
    stats.AddModifier(Damage, {"b", ModifierType::Flat, 5});
    stats.AddModifier(Damage, {"b", ModifierType::Flat, 3});
    stats.AddModifier(Damage, {"b", ModifierType::Percentage, 0.2f});
    // Flat amounts are added first and percentages are summed, not compounded: (10 + 5 + 3) * (1 +
    // 0.1 + 0.2) = 18 * 1.3 = 23.4.
    EXPECT_FLOAT_EQ(stats.GetEffectiveStat(Damage), 23.4f);

    // Takes away all three modifiers of "b" at once. What is left is 20 * 1.1 = 22.
    stats.RemoveModifier(Damage, "b");
    stats.SetBaseStat(Damage, 20);
    EXPECT_FLOAT_EQ(stats.GetEffectiveStat(Damage), 22);
    stats.DebugLogStats();
    EXPECT_TRUE(WasLogged("Damage: Base=20, Flat=0, Percent=0.1, Effective=22"));

    stats.ClearAllModifiers();
    EXPECT_EQ(stats.GetEffectiveStat(Damage), 20);
    EXPECT_EQ(stats.GetEffectiveStat(Range), 0);
    EXPECT_FALSE(stats.HasStat(Range));
}

TEST_F(StatsTest, RaritiesHaveBuiltInRulesWithoutContent) {
    EXPECT_EQ(RarityHelper::GetMaxLevel(RarityType::Legendary), 40);
    EXPECT_EQ(RarityHelper::GetNextRarity(RarityType::Epic), RarityType::Legendary);
    EXPECT_FALSE(RarityHelper::CanMerge(RarityType::Legendary));
}

TEST_F(StatsTest, ARarityThatTheContentLeavesOutCapsAtTenAndCannotMerge) {
    // Once a config exists it replaces the built-in rules, so Epic, which has no entry, falls back
    // to a cap of 10.
    Assets::Create<RarityConfigSO>("RarityConfig").RarityConfigs = {{RarityType::Common, 15, 0, 3, RarityType::Rare}};
    EXPECT_EQ(RarityHelper::GetMaxLevel(RarityType::Common), 15);
    EXPECT_EQ(RarityHelper::GetMaxLevel(RarityType::Epic), 10);
    EXPECT_FALSE(RarityHelper::CanMerge(RarityType::Epic));
}

} // namespace
} // namespace orsk
