/*
 * Puts a save in an older format in place of the data file, launches again and checks the record
 * that loading leaves in memory and on disk. Open carries this out in a fixed order: it writes the
 * old JSON, relaunches, and only then takes the player save. The tests of the daily reward also
 * seed the preferences first, as a 1.0 save takes its reward state from there. Other tests write
 * the record by hand or have the save manager simulate an old one.
 */
#include "app/content_folder.h"
#include "core/definitions/definition_database.h"
#include "core/save/save_store.h"
#include "engine/application.h"
#include "engine/data/files.h"
#include "services/services.h"
#include "services/storage/preferences.h"
#include "support/save_test.h"

#include <filesystem>

namespace orsk {
namespace {

class MigrationTest : public SaveTest {
protected:
    // The shipped definitions have to be loaded before a launch migrates anything, because new
    // instances take their stats from them and an unknown tower is reported by its ID.
    void SetUp() override { LoadShippedContent(); }

    // Resolves the content folder to an absolute path, so that its parent is the root that holds
    // the tests folder. The version must name a file in old_saves, since the result of ReadFile is
    // dereferenced unchecked.
    void Install(std::string_view version) const {
        const std::string root = std::filesystem::canonical(ContentFolder()).parent_path();
        WriteDataFile("SaveFile.gsv", *ReadFile(Format("{0}/tests/core/save/old_saves/{1}.json", root, version)));
    }

    // The reference is taken after the relaunch, so it names the record that was just loaded. The
    // tests fetch PlayerSave() anew after a further relaunch.
    PlayerSaveData& Open(std::string_view version) {
        Install(version);
        Relaunch();
        return PlayerSave();
    }

    // Instances are keyed by their own ID, which a migration makes up, so a test can find one only
    // by its definition. Gives the first match in the order of the container, or null when there
    // is none.
    template <class Instances> static const GameEntityInstanceData* Owned(const Instances& all, std::string_view id) {
        const auto found = std::ranges::find_if(all, [&](const auto& row) { return row.second.DefinitionID == id; });
        return found == all.end() ? nullptr : &found->second;
    }
};

TEST_F(MigrationTest, EveryOldSaveEndsUpCurrentAndEncryptedAndThenStaysAsItIs) {
    for (const char* version : {"1.0", "1.2", "1.5", "1.7"}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(Open(version).SaveVersion, "1.8");
        // The installed file was plain JSON, so a successful read as AES shows that the launch
        // also wrote the record back.
        EXPECT_TRUE(SaveStore().Read(Encryption::Aes));
        const std::string first = ToJson(PlayerSave());
        // The second launch starts from the file that the first one wrote. A step that ran twice,
        // or made new instance IDs each time, would change the text.
        Relaunch();
        EXPECT_EQ(ToJson(PlayerSave()), first);
    }
}

TEST_F(MigrationTest, TheFirstFormatGoesThroughEveryStep) {
    const PlayerSaveData& save = Open("1.0");

    EXPECT_EQ(Held("Gold"), 740);
    EXPECT_EQ(Held("ArcherTowerScroll"), 6);
    EXPECT_EQ(Held("BomberTowerScroll"), 3);
    EXPECT_EQ(Held("MagicTowerScroll"), 3);
    // Gold and the three kinds of scroll above make up the four, so nothing else can be left.
    EXPECT_EQ(save.resources.size(), 4U) << "the blueprints and the unknown resource are gone";

    EXPECT_TRUE(save.dailyQuests.activeQuests.empty());
    EXPECT_EQ(save.dailyQuestCompletedCount, 0);
    // Three stages, none of them claimed: a vector<bool> built from a count is filled with false.
    EXPECT_EQ(save.dailyQuestChainStageClaimed, std::vector<bool>(3));
    EXPECT_TRUE(save.dailyOffers.slots[3].isUnlocked);
    EXPECT_FALSE(save.dailyOffers.slots[4].isUnlocked);

    ASSERT_EQ(save.towerInstances.Count(), 4);
    const GameEntityInstanceData& archer = *Owned(save.towerInstances, "Archer");
    EXPECT_EQ(archer.Level, 4);
    EXPECT_GT(archer.BaseStats.ValueOr(StatType::Damage), 0);
    EXPECT_EQ(Owned(save.towerInstances, "WellTower")->Level, 3);
    // The empty string holds the place of the middle slot. Leaving it out would move the Archer
    // from the third slot to the second.
    EXPECT_EQ(save.equippedTowerInstanceIDs,
              (std::vector<std::string>{Owned(save.towerInstances, "Bomber")->InstanceID, "", archer.InstanceID}));

    EXPECT_EQ(ToJson(save.unlockedLevelsByDifficulty),
              R"({"Normal":["0","1","2","3","4","5","6"],"Hard":["0"],"NoMercy":[],"Nightmare":[]})");
}

TEST_F(MigrationTest, WhatIsNotEarnedOrNotKnownIsLeftAlone) {
    const PlayerSaveData& save = Open("1.2");
    EXPECT_EQ(Held("UniversalSpell_Common_BP"), 50);
    EXPECT_FALSE(save.towers.Find("WellTower")->isUnlocked);
    // WellTower is locked and Catapult has no definition, so neither may yield an instance;
    // Catapult shows up only in the log.
    EXPECT_TRUE(save.towerInstances.IsEmpty());
    EXPECT_TRUE(WasLogged("Tower definition 'Catapult' not found"));

    // A later version is kept as it is: see the table of damaged and newer records.
    for (const char* version : {"1.8", "beta"}) {
        // Archer is unlocked here but has no instance, which is just what the older saves are
        // given one for. The list staying empty therefore shows that no such step ran, and "beta"
        // becomes 1.8 without being converted.
        const std::string fields = R"("tutorialInGameCompleted": true, "tutorialMetaCompleted": true, )"
                                   R"("towers": {"Archer": {"isUnlocked": true}})";
        WriteDataFile("SaveFile.gsv",
                      R"({"player_meta_save": {)" + fields + R"(, "SaveVersion": ")" + version + "\"}}");
        Relaunch();
        EXPECT_EQ(PlayerSave().SaveVersion, "1.8");
        EXPECT_TRUE(PlayerSave().towerInstances.IsEmpty());
    }
}

TEST_F(MigrationTest, SpellsBecomeInstancesThatHaveStats) {
    const PlayerSaveData& save = Open("1.5");
    ASSERT_EQ(save.spellInstances.Count(), 2);
    const GameEntityInstanceData& meteor = *Owned(save.spellInstances, "Meteor");
    EXPECT_EQ(save.equippedSpellInstanceID, meteor.InstanceID);
    EXPECT_EQ(meteor.Level, 5);
    // 31.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(Owned(save.spellInstances, "Hailstorm")->BaseStats.ValueOr(StatType::Damage), 31.5f);
    EXPECT_EQ(save.dailyQuestCompletedCount, 4) << "earlier steps do not run";
    EXPECT_EQ(save.equippedTowerInstanceIDs.size(), 3U);
    EXPECT_GT(meteor.BaseStats.ValueOr(StatType::Damage), 0);
    // Meteor is at level 5 and still has the starting stats of its definition: the step does not
    // replay the upgrades of the levels gained.
    EXPECT_EQ(meteor.BaseStats, MetaSaveManager::Instance()->abilityDatabase->Get("Meteor")->GetInitializationStats());
}

TEST_F(MigrationTest, TheLastStepOpensEachDifficultyThatHasStarsAndLeavesTheCollectionAlone) {
    const PlayerSaveData& save = Open("1.7");
    // This save already holds instances, so the lookup goes by the instance's own ID, which must
    // survive the migration unchanged.
    const TowerInstanceData* archer = save.towerInstances.Find("Archer_0a1b2c3d");
    ASSERT_TRUE(archer);
    EXPECT_EQ(archer->Rarity, RarityType::Rare);
    EXPECT_EQ(archer->Level, 12);
    EXPECT_EQ(archer->BaseStats.ValueOr(StatType::Damage), 19.5f);
    EXPECT_EQ(archer->UnlockedPassiveAbilityIDs, std::vector<std::string>{"HonedEdge"});
    EXPECT_EQ(save.equippedTowerInstanceIDs[1], archer->InstanceID);
    EXPECT_EQ(save.dailyQuestCompletedCount, 2) << "earlier steps do not run";
    // The comparison is of text, so order counts: Hard stands before Normal and "3" before "0",
    // unlike the result from the 1.0 save.
    EXPECT_EQ(ToJson(save.unlockedLevelsByDifficulty),
              R"({"Hard":["3","0"],"Normal":["0","1","2"],"NoMercy":[],"Nightmare":[]})");
}

TEST_F(MigrationTest, TheDailyRewardLeavesThePreferencesOnlyOnceItIsInTheFile) {
    Services().Prefs().SetString("DailyRewardStartDate", "24.12.2029 18:30:00");
    Services().Prefs().SetString("LastRewardDate", "yesterday");
    Services().Prefs().SetInt("DR_ClaimMask", 5);
    Services().Prefs().SetInt("DR_CycleIndex", 9);

    AllowError("The save was not written");
    // A directory in the place of the temporary file makes the write fail, while the old save can
    // still be read.
    std::filesystem::create_directory(DataPath("SaveFile.gsv.tmp"));
    EXPECT_EQ(Open("1.0").playerName, "Ingrid") << "the record that was read is kept, though it cannot be stored";
    // The write failed, so the preferences are still the only stored copy of the reward. Removing
    // the keys now would lose it at the next launch.
    EXPECT_TRUE(Services().Prefs().Has("DR_ClaimMask"));

    std::filesystem::remove(DataPath("SaveFile.gsv.tmp"));
    // The file on disk is still the 1.0 save, so this launch migrates it again, and this time the
    // result can be stored.
    Relaunch();
    EXPECT_EQ(PlayerSave().dailyRewardStartDate, DateTime(2029, 12, 24, 18, 30));
    // "yesterday" cannot be read as a date and counts as never claimed, without holding up the
    // other values.
    EXPECT_TRUE(PlayerSave().dailyRewardLastClaimDate.IsNever());
    EXPECT_EQ(PlayerSave().dailyRewardClaimMask, 5);
    // The stored index of 9 is not taken over as it stands: it comes out as 2, which is 9 modulo
    // 7.
    EXPECT_EQ(PlayerSave().dailyRewardCycleIndex, 2);
    EXPECT_FALSE(Services().Prefs().Has("DR_ClaimMask") || Services().Prefs().Has("LastRewardDate"));
}

TEST_F(MigrationTest, ADateOnATwelveHourClockIsRead) {
    // The month comes first in this form. 12 AM is midnight, so the hour becomes 0 and not 12,
    // while 6:30 PM becomes 18:30.
    Services().Prefs().SetString("DailyRewardStartDate", "12/24/2029 12:00:00 AM");
    Services().Prefs().SetString("LastRewardDate", "12/26/2029 6:30:00 PM");
    EXPECT_EQ(Open("1.0").dailyRewardStartDate, DateTime(2029, 12, 24));
    EXPECT_EQ(PlayerSave().dailyRewardLastClaimDate, DateTime(2029, 12, 26, 18, 30));
}

TEST_F(MigrationTest, TheDevelopersOldSavesMigrateAtTheNextLaunch) {
    App().developer = true;
    MetaSaveManager::EnsureLoaded().Debug_SimulateOldSaveV1_2();
    // Stores the simulated record, so that the relaunch finds an old save to migrate.
    SaveProgress();
    Relaunch();
    EXPECT_EQ(Held("ArcherTowerScroll"), 100);

    // The switch is set again after the relaunch and not relied on to carry over. This simulation,
    // unlike the first, is not followed by SaveProgress.
    App().developer = true;
    MetaSaveManager::Instance()->Debug_SimulateStarMigration();
    Relaunch();
    EXPECT_TRUE(Owned(PlayerSave().towerInstances, "WellTower"));
}

} // namespace
} // namespace orsk
