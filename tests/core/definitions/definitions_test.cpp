/*
 * Exercises the numbers and warnings that come out of content definitions. Spell stats are read
 * through a definition that looks into the player's save, tower stats through a container that
 * passives are applied to and removed from, or straight from a list of upgrade stages. The tests
 * edit the loaded assets and the save in place, then read the result back. The last test plants
 * faults in assets and looks for each in the text of their own checks.
 */
#include "core/definitions/definition_database.h"
#include "core/instances/entity_passives.h"
#include "core/resources/resource_database.h"
#include "engine/text/strings.h"
#include "support/save_test.h"

namespace orsk {
namespace {

using enum StatType;

class DefinitionsTest : public SaveTest {
protected:
    // Returns a reference into the save, so what a test assigns here is what the spell's
    // definition reads next.
    static SpellInstanceData& EquippedSpell() {
        return PlayerSave().spellInstances[PlayerSave().equippedSpellInstanceID];
    }

    static std::string ProblemsOf(const Asset& asset) {
        // All problems are joined into one text, so a test can look for a phrase without knowing
        // its position or how many others were found.
        Problems problems;
        asset.Check(problems);
        return Join(problems.lines, "\n");
    }
};

TEST_F(DefinitionsTest, ASpellsPassivesCountOnceHoweverOftenItIsRead) {
    const auto& meteor = Assets::Get<SpellStrategySO>("Meteor");
    EquippedSpell().BaseStats = {{Damage, 50}};
    // Damage 50 becomes 60 through HonedEdge, which also takes a tower from 10 to 12 below. The
    // other name adds nothing and does no harm.
    EquippedSpell().UnlockedPassiveAbilityIDs = {"Forgotten", "HonedEdge"};
    PlayerSave().spells["Meteor"].BaseStats = {{Duration, 4}};
    for (int cast = 0; cast < 3; ++cast) {
        EXPECT_FLOAT_EQ(meteor.GetEffectiveStat(Damage, 1), 60);
    }
    // The equipped instance holds no Duration, so the 4 comes from the save's record for the spell
    // as a kind.
    EXPECT_EQ(meteor.GetEffectiveStat(Duration, 1), 4);
    EXPECT_EQ(meteor.GetEffectiveStat(Armor, 1), 1);
    EXPECT_EQ(Assets::Get<SpellStrategySO>("Wildfire").GetEffectiveStat(Damage, 30), 30);
    // A container made from a copy of the instance still says 50: the passive was never written
    // into the saved stats.
    EXPECT_EQ(SpellInstanceData(EquippedSpell()).GetStatContainer()->GetEffectiveStat(Damage), 50);
}

TEST_F(DefinitionsTest, CooldownCardsShortenTheEquippedSpellUntilTheReset) {
    auto& meteor = Assets::Get<SpellStrategySO>("Meteor");
    meteor.upgradeStages = {{.NewCooldown = 99}, {.NewCooldown = 20}};
    meteor.ApplyCooldownUpgrade(2);
    meteor.ApplyCooldownUpgrade(3);
    // The reductions add up: 20 - 2 - 3 = 15. Another 50 would go below zero, so the result stops
    // at 0.1.
    EXPECT_EQ(meteor.GetStatsAtLevel(1).Cooldown, 15);
    meteor.ApplyCooldownUpgrade(50);
    EXPECT_EQ(meteor.GetStatsAtLevel(1).Cooldown, 0.1f);
    meteor.ResetRuntimeBuffs();
    EXPECT_EQ(meteor.GetStatsAtLevel(1).Cooldown, 20);
}

TEST_F(DefinitionsTest, PassivesComeOffAsTheyWentOn) {
    auto& archer = Assets::Get<TowerDefinitionSO>("Archer");
    auto& dormant = Assets::Get<FlatStatPassiveSO>("RavensEye");
    // This passive is both innate and unlocked, but with this type the container leaves it out,
    // and Range stays 10 throughout.
    dormant.ApplicationType = PassiveApplicationType::RuntimeRegistration;
    archer.innatePassiveAbilities = {Assets::Get<FlatStatPassiveSO>("HonedEdge"),
                                     Assets::Get<FlatStatPassiveSO>("WolfHunter"),
                                     Assets::Get<FlatStatPassiveSO>("DoomMark"), dormant};
    TowerInstanceData tower;
    tower.UnlockedPassiveAbilityIDs = {"HonedEdge", "WolfHunter", "DoomMark", "RavensEye"};
    StatContainer stats({{Damage, 10}, {Range, 10}});
    const auto read = [&] {
        return Format("{0} {1} {2}", stats.GetEffectiveStat(Damage), stats.GetEffectiveStat(FastEnemyDamageMultiplier),
                      stats.GetEffectiveStat(Range));
    };
    tower.ApplyPassiveAbilities(stats, archer);
    EXPECT_EQ(read(), "12 2 10");
    tower.RemovePassiveAbilities(stats, archer);
    // The multiplier goes back to 0, its reading in a container that was built with Damage and
    // Range alone.
    EXPECT_EQ(read(), "10 0 10");
}

TEST_F(DefinitionsTest, TheOlderTowerTrackAddsAsManyStepsAsTheLevel) {
    TowerDefinitionSO tower;
    tower.upgradeStages = {{.damageIncrease = 1}, {.damageIncrease = 2}, {.damageIncrease = 4}};
    // Level 1 adds nothing, level 2 adds two steps, 1 + 2 = 3, and level 10 adds the three there
    // are, 1 + 2 + 4 = 7.
    for (const auto& [level, damage] : {std::pair{1, 0}, {2, 3}, {10, 7}}) {
        EXPECT_EQ(tower.GetStatsAtLevel(level).Damage, damage);
    }
    EXPECT_EQ(tower.GetEnemyMask().bits, 8u);
}

TEST_F(DefinitionsTest, ContentChecksCatchWhatWouldCostAPlayer) {
    auto& archer = Assets::Get<TowerDefinitionSO>("Archer");
    UpgradeStage& stage = archer.GameEntityUpgradeStages[5];
    // Each fault planted here and in the next two statements matches one phrase of the list below;
    // the repeated requirement gives "twice" and the cleared multipliers give "power weight".
    stage.StatUpgrades = {{FireRate, -0.1f}, {Damage, 10, true}, {Armor, 1}};
    stage.ResourceRequirements = {stage.ResourceRequirements[0], stage.ResourceRequirements[0]};
    archer.powerMultipliers.Clear();
    for (const char* problem :
         {"FireRate must not be upgraded", "as a fraction", "raises Armor", "twice", "power weight"}) {
        EXPECT_TRUE(Contains(ProblemsOf(archer), problem)) << problem;
    }

    // Creating the asset does not enter it in the database, which is what the first phrase
    // reports.
    Assets::Create<ResourceTypeSO>("Stray").resourceID = "Stray";
    Assets::Get<ResourceTypeSO>("Diamond").resourceIcon = Assets::Get<ResourceTypeSO>("Gold").resourceIcon;
    for (const char* problem : {"Stray is not listed", "Diamond shares its icon"}) {
        EXPECT_TRUE(Contains(ProblemsOf(*Assets::First<ResourceDataBase>()), problem)) << problem;
    }
}

} // namespace
} // namespace orsk
