/*
 * Covers how heroes grow between battles: levelling with books and gold, raising the level cap,
 * awakening perks, rolling traits, and reading the older hero file. Most tests fill the wallet,
 * call one of the managers, and check both the hero's saved record and what is left to spend.
 * Refused actions matter as much as successful ones, since they must cost nothing. Two older
 * paths, HandleUpgrade and HeroAwakeningManager, follow rules of their own and are checked beside
 * the newer ones.
 */
#include "core/definitions/definition_database.h"
#include "core/definitions/hero_perk.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_progression.h"
#include "progress/heroes/hero_save_system.h"
#include "progress/heroes/hero_selection.h"
#include "progress/heroes/traits.h"
#include "support/save_test.h"

#include <filesystem>
#include <limits>

namespace orsk {
namespace {

// Gives awakening something to count without touching a hero.
struct IdlePerk final : PassiveAbilitySO {
    void Register(BaseHero& /*hero*/) override {}
    void Unregister(BaseHero& /*hero*/) override {}
};

class HeroProgressionTest : public SaveTest {
protected:
    using Levelling = HeroStatUpgradeManager;

    static HeroInnitSO& Hero(std::string_view id) { return Assets::Get<HeroInnitSO>(id); }
    static HeroSaveData& Record(const std::string& id) { return PlayerSave().heroes[id]; }
};

TEST_F(HeroProgressionTest, BooksGoSmallestFirstAndGoldOnlyWithALevel) {
    EXPECT_EQ(Levelling::GetXPForLevel(0), 80);
    EXPECT_EQ(Levelling::GetXPForLevel(3), 146);
    const int gold = Held("Gold");
    const int price = NextHeroStage(Hero("Bjorn"), Record("Bjorn"))->ResourceRequirements[0].Amount;
    EXPECT_FALSE(Levelling::TryLevelUp(Hero("Bjorn")));

    Give("XPBoosterLevel1", 1);
    // True here means that a book was used, not that a level was gained: 40 experience is banked
    // and the gold stays.
    EXPECT_TRUE(Levelling::TryLevelUp(Hero("Bjorn")));
    EXPECT_EQ(Record("Bjorn").currentXP, 40);
    EXPECT_EQ(Held("Gold"), gold);

    Give("XPBoosterLevel2", 1);
    Give("XPBoosterLevel1", 2);
    EXPECT_TRUE(Levelling::TryLevelUp(Hero("Bjorn")));
    Relaunch();
    EXPECT_EQ(Record("Bjorn").CurrentLevel, 2);
    EXPECT_EQ(Held("Gold"), gold - price);
    // The 40 banked and one small book made the 80 needed. Left over are the other small book, 40,
    // and the larger one, 150, which shows that the smaller books go first.
    EXPECT_EQ(Levelling::GetTotalAvailableXP(), 40 + 150);
}

TEST_F(HeroProgressionTest, ADamagedRecordPaysOnlyForALevelItGainsAndOverflowsNothing) {
    // A record may say anything. The sanitizers see an overflow that a release build lets pass, and there the button
    // could take the gold and give no level. Experience banked below none counts as none: two verses make the 80 that
    // level 1 needs.
    constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    const struct {
        int level, banked, capRaise;
        bool levels;
    } cases[] = {
        {1, least, 0, true},   {1, -1000, 0, true},      {1, least, most, true},
        {1, most, 0, false},   {1, 0, least, false},     {least, 0, 0, false},
        {-1, least, 0, false}, {50, least, most, false}, {most, least, most, false},
    };
    HeroInnitSO& hero = Hero("Bjorn");
    HeroSaveData& record = Record("Bjorn");
    // Read while the record is still at level 1, before the rows below put it at levels that may
    // have no next stage.
    const int price = NextHeroStage(hero, record)->ResourceRequirements[0].Amount;
    const auto fill = [] {
        Wallet().Set(Wallet().GetByID("Gold"), 50000);
        Wallet().Set(Wallet().GetByID("XPBoosterLevel1"), 2);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("level {0}, {1} banked, cap raised by {2}", c.level, c.banked, c.capRaise));
        record.CurrentLevel = c.level;
        record.currentXP = c.banked;
        record.LevelCapOverride = c.capRaise;
        fill();
        EXPECT_EQ(Levelling::CanLevelUp(hero, record), c.levels);
        // The result is not compared with the row, because it can also be true when books are only
        // banked. The level and the gold tell whether a level was gained.
        Levelling::TryLevelUp(hero);
        EXPECT_EQ(record.CurrentLevel, c.levels ? 2 : c.level);
        EXPECT_EQ(Held("Gold"), c.levels ? 50000 - price : 50000);
    }

    // The older hero page levels with no price and no cap, but never from outside the track: there it banks.
    const struct {
        int level, banked, after;
    } outside[] = {{least, least, 80}, {-1, -1, 80}, {50, least, 80}, {most, most - 1, most}};
    for (const auto& c : outside) {
        SCOPED_TRACE(Format("level {0}, {1} banked", c.level, c.banked));
        record.CurrentLevel = c.level;
        record.currentXP = c.banked;
        fill();
        // Two books add 80. A bank below zero counts as empty and ends at 80, while one just under
        // the largest int stops there instead of wrapping round.
        EXPECT_TRUE(Levelling::HandleUpgrade(hero));
        EXPECT_EQ(record.CurrentLevel, c.level);
        EXPECT_EQ(record.currentXP, c.after);
    }

    // Nor does the cap's own counter overflow.
    record.LevelCapOverride = most;
    // Five crystals pay for one raise, so it is the full counter, not a lack of crystals, that is
    // put to the test.
    Give("LevelCapCrystal", 5);
    (void)TryRaiseHeroLevelCap("Bjorn");
    EXPECT_EQ(record.LevelCapOverride, most);
}

TEST_F(HeroProgressionTest, LevellingOneHeroNeverTakesAnothersStats) {
    // Bjorn is selected while Thor is levelled, so stats taken from the selected hero would show
    // up in Thor's record.
    HeroSelectionManager::Ensure().SelectHero(Hero("Bjorn"));
    Give("ThorShard", Hero("Thor").requiredShardCost);
    ASSERT_TRUE(TryUnlockHero(Hero("Thor")));
    Give("XPBoosterLevel1", 2);
    Levelling::HandleUpgrade(Hero("Thor"));
    // UpgradeStages counts from 0, so index 1 is the stage for level 2, which the two books reach.
    EXPECT_EQ(Record("Thor").Health, Hero("Thor").heroVitalDataSO->Health +
                                         Hero("Thor").heroStatUpgradeStagesSO->UpgradeStages[1].NewHealthIncrease);
}

TEST_F(HeroProgressionTest, TheCapHoldsUntilItIsRaised) {
    Record("Bjorn").CurrentLevel = 10;
    // Gold and books are plentiful, so the refusal at level 10 can only come from the cap.
    Give("Gold", 5000);
    Give("XPBoosterLevel4", 2);
    Give("LevelCapCrystal", 4);
    EXPECT_FALSE(Levelling::TryLevelUp(Hero("Bjorn")));
    EXPECT_FALSE(TryRaiseHeroLevelCap("Bjorn"));
    Give("LevelCapCrystal", 1);
    EXPECT_TRUE(TryRaiseHeroLevelCap("Bjorn"));
    EXPECT_TRUE(Levelling::TryLevelUp(Hero("Bjorn")));
    EXPECT_EQ(Record("Bjorn").CurrentLevel, 11);
}

TEST_F(HeroProgressionTest, AwakeningCostsTenShardsAPerk) {
    HeroInnitSO& hero = Hero("Bjorn");
    hero.passiveAbilities.assign(2, Assets::Create<IdlePerk>("Idle"));
    Give("BjornShard", 9);
    EXPECT_FALSE(MetaAwakenManager::TryAwakenInMeta(hero));
    // 9 + 21 = 30 shards would pay for three perks, but the hero has two. The third try is refused
    // and its 10 shards stay.
    Give("BjornShard", 21);
    for (const bool succeeds : {true, true, false}) {
        EXPECT_EQ(MetaAwakenManager::TryAwakenInMeta(hero), succeeds);
    }
    EXPECT_EQ(Held("BjornShard"), 10);

    // The older awakening stops one short, and leaves the save alone.
    HeroSelectionManager::Ensure().SelectHero(hero);
    // Of two perks this path awakens only one, and it changes the selected hero's runtime data
    // while the save keeps its 2.
    HeroAwakeningManager::Ensure().HandleAwakening();
    HeroAwakeningManager::Ensure().HandleAwakening();
    EXPECT_EQ(HeroSelectionManager::Ensure().CurrentRuntimeData.AwakeningLevel, 1);
    EXPECT_EQ(MetaAwakenManager::GetAwakeningLevelFromSave("Bjorn"), 2);

    // A damaged record's level below none awakens the first perk, which the screen then shows.
    Record("Bjorn").AwakeningLevel = -1;
    Give("BjornShard", 10);
    // The level goes from -1 to 1, not to 0, so the shards paid do buy a perk.
    EXPECT_TRUE(MetaAwakenManager::TryAwakenInMeta(hero));
    EXPECT_EQ(MetaAwakenManager::GetAwakeningLevelFromSave("Bjorn"), 1);
}

TEST_F(HeroProgressionTest, ARollKeepsToTheHerosRarityAndARefusedOneIsFree) {
    EXPECT_FALSE(MetaTraitManager::TryRollTraitForHero("Bjorn", 0));
    Give("TraitRune", 32);
    // This refusal must cost nothing. Of 32 runes, 30 go on Bjorn's rolls and one on Hel's, so the
    // single rune left at the end also accounts for both refusals made with runes in hand.
    EXPECT_FALSE(MetaTraitManager::TryRollTraitForHero("Surtr", 1));
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(MetaTraitManager::TryRollTraitForHero("Bjorn", 0)->minimumRarity, RarityType::Common);
    }
    const std::string rolled = MetaTraitManager::TryRollTraitForHero("Hel", 2)->traitID;
    // A roll for slot 2 fills the slots before it with empty ids, so that the trait keeps its
    // position.
    EXPECT_EQ(Record("Hel").equippedTraitIDs, (std::vector<std::string>{"", "", rolled}));

    Assets::Get<TraitCatalogue>("TraitCatalogue").allTraits.clear();
    EXPECT_FALSE(MetaTraitManager::TryRollTraitForHero("Bjorn", 0));
    EXPECT_EQ(Held("TraitRune"), 1);
}

TEST_F(HeroProgressionTest, TheOlderFileIsReadButNeverWritten) {
    EXPECT_TRUE(HeroSaveSystem::LoadAllData().heroes.empty());
    WriteDataFile("all_heroes_data.json",
                  R"({"heroes": [{"heroID": "Thor", "data": {"CurrentLevel": 4, "Health": 330}}]})");
    HeroRuntimeData thor;
    HeroSaveSystem::LoadHeroData("Thor", thor, Hero("Thor"));
    EXPECT_EQ(thor.CurrentLevel, 4);
    EXPECT_EQ(thor.Health, 330);

    // The returned data holds Thor and Hel, but loading again finds Thor alone, so nothing reached
    // the disk.
    EXPECT_EQ(Count(HeroSaveSystem::SaveHeroData("Hel", thor).heroes), 2);
    EXPECT_EQ(Count(HeroSaveSystem::LoadAllData().heroes), 1);
    HeroSaveSystem::DeleteAllHeroData();
    EXPECT_TRUE(HeroSaveSystem::LoadAllData().heroes.empty());
    // Sparse, so that it costs no disk; no such file was ever written.
    std::filesystem::resize_file(WriteDataFile("all_heroes_data.json", ""), std::uintmax_t{1} << 40);
    EXPECT_TRUE(HeroSaveSystem::LoadAllData().heroes.empty());
}

} // namespace
} // namespace orsk
