/*
 * Runs upgrades, merges and the power calculation on the player's own save. The fixture's helpers
 * add instances to that save, set amounts in the wallet and pass IDs to the services, so a test
 * can compare the collection and the wallet before and after. Services find instances by ID, and a
 * successful merge destroys its sources, so references to those must not be used afterwards.
 */
#include "core/definitions/definition_database.h"
#include "core/upgrades/merge_service.h"
#include "core/upgrades/power_calculation.h"
#include "core/upgrades/upgrade_service.h"
#include "engine/text/strings.h"
#include "support/save_test.h"

namespace orsk {
namespace {

using enum StatType;
using MergeResult = MergeService::MergeResult;

class CollectionTest : public SaveTest {
protected:
    static TowerDefinitionSO& Archer() { return Assets::Get<TowerDefinitionSO>("Archer"); }

    // Stores the new instance under its own ID and returns the stored one, not the local copy, so
    // changes made through the result reach the save.
    static TowerInstanceData& Own(std::string_view tower = "Archer", RarityType rarity = RarityType::Common) {
        TowerInstanceData instance;
        instance.InitializeFrom(Assets::Get<TowerDefinitionSO>(tower), rarity);
        return PlayerSave().towerInstances[instance.InstanceID] = instance;
    }
    // Sets the amount held and does not add to it.
    static void Hold(std::string_view id, int amount) { Wallet().Set(Wallet().GetByID(id), amount); }
    static UpgradeResult Upgrade(const TowerInstanceData& tower) {
        return UpgradeService().TryUpgradeInstance(tower.InstanceID, EntityType::Tower);
    }
    // On success the ID of the new tower is left in mergedID.
    MergeResult Merge(const std::vector<std::string>& ids) {
        return MergeService().TryMergeTowerInstances(ids, mergedID);
    }

    std::string mergedID;
};

TEST_F(CollectionTest, AnUpgradeChargesAndAppliesTheStageOfItsLevelAndIsSaved) {
    // The flag makes the first increase a share of the current value: 10 * 1.5 = 15. Armor is a
    // plain amount added to a stat that the tower lacks.
    Archer().GameEntityUpgradeStages[0].StatUpgrades = {{Damage, 0.5f, true}, {Armor, 2}};
    const std::string id = PlayerSave().equippedTowerInstanceIDs[0];
    TowerInstanceData& tower = PlayerSave().towerInstances[id];
    tower.BaseStats[Damage] = 10;
    // Asking for the container before the upgrade matters: one that was kept and not refreshed
    // would still answer 10 afterwards.
    EXPECT_EQ(tower.GetStatContainer()->GetEffectiveStat(Damage), 10);
    // Gold is the last requirement of the stage. Holding 7 more than it costs makes the 7 left at
    // the end prove the exact charge.
    const int gold = tower.NextStage(Archer())->ResourceRequirements.back().Amount;
    Hold("Gold", gold + 7);
    Hold("ArcherTowerScroll", 50);
    // A second Archer makes the definition ID used below ambiguous. The equipped one is expected
    // to be raised.
    Own();

    ASSERT_EQ(UpgradeService().TryUpgrade("Archer", EntityType::Tower), UpgradeResult::Success);
    EXPECT_EQ(tower.GetStatContainer()->GetEffectiveStat(Damage), 15);
    EXPECT_EQ(tower.BaseStats[Armor], 2);

    // Nothing here saves the progress, so the upgrade has to have done so itself. The ID is a copy
    // and outlives the relaunch.
    Relaunch();
    EXPECT_EQ(PlayerSave().towerInstances[id].Level, 2);
    EXPECT_EQ(Held("Gold"), 7);
}

TEST_F(CollectionTest, ARefusedUpgradeCostsNothing) {
    TowerInstanceData& tower = Own();
    Hold("Gold", 9000);
    EXPECT_FALSE(UpgradeService().CanUpgrade(tower.InstanceID, EntityType::Tower));
    EXPECT_EQ(Upgrade(tower), UpgradeResult::InsufficientResources);

    Hold("ArcherTowerScroll", 50);
    EXPECT_TRUE(UpgradeService().CanUpgrade(tower.InstanceID, EntityType::Tower));
    tower.Level = 10;
    EXPECT_EQ(Upgrade(tower), UpgradeResult::MaxLevel);
    // Level 4 would need the fourth stage, at index 3, but three are left. Running out of stages
    // counts as the highest level.
    tower.Level = 4;
    Archer().GameEntityUpgradeStages.resize(3);
    EXPECT_EQ(Upgrade(tower), UpgradeResult::MaxLevel);
    // A definition with no stages at all has a result of its own, apart from having used them up.
    Archer().GameEntityUpgradeStages.clear();
    EXPECT_EQ(Upgrade(tower), UpgradeResult::NoUpgradeStages);
    EXPECT_EQ(UpgradeService().TryUpgrade("Fire", EntityType::Tower), UpgradeResult::EntityNotFound);
    EXPECT_EQ(Held("Gold"), 9000);
    EXPECT_EQ(Held("ArcherTowerScroll"), 50);
}

TEST_F(CollectionTest, AMergeKeepsTheBestOfItsSourcesAndEmptiesTheirSlots) {
    PlayerSaveData& save = PlayerSave();
    TowerInstanceData& equipped = save.towerInstances[save.equippedTowerInstanceIDs[0]];
    // Held as a Ref, so that the test can ask after the merge whether the instance still exists.
    const Ref second = Own();
    TowerInstanceData& third = Own();
    equipped.BaseStats = {{Damage, 10}, {Range, 8}};
    second->BaseStats = {{Damage, 12}, {Armor, -2}};
    second->Level = 7;
    third.BaseStats.Clear();
    third.UnlockedPassiveAbilityIDs = {"Heirloom"};

    ASSERT_EQ(Merge({equipped.InstanceID, second->InstanceID, third.InstanceID}), MergeResult::Success);
    const TowerInstanceData& merged = save.towerInstances[mergedID];
    EXPECT_EQ(merged.DisplayName, "Archer (Rare)");
    EXPECT_EQ(merged.Level, 7);
    // Each stat takes the highest value among the sources that have it: Damage is the larger of 10
    // and 12. Armor occurs in one source only and stays -2, not raised to 0 for those without it.
    EXPECT_EQ(merged.BaseStats, (StatMap{{Damage, 12}, {Range, 8}, {Armor, -2}}));
    EXPECT_EQ(Join(merged.UnlockedPassiveAbilityIDs, " "), "Heirloom HonedEdge");
    // The save starts with three towers: 3 + 2 added - 3 merged + 1 made = 3.
    EXPECT_EQ(save.towerInstances.Count(), 3);
    EXPECT_FALSE(second);
    // The joined text is empty only if both records of the slot are.
    EXPECT_EQ(save.equippedTowerInstanceIDs[0] + save.equippedTowerIDs[0], "");
}

TEST_F(CollectionTest, ARefusedMergeChangesNothing) {
    AllowError("not found");
    const std::string a = Own().InstanceID;
    const std::string b = Own().InstanceID;
    const std::string rare = Own("Archer", RarityType::Rare).InstanceID;
    const std::string bomber = Own("Bomber", RarityType::Rare).InstanceID;
    const std::string top = Own("Archer", RarityType::Legendary).InstanceID;
    // The cases also fix the order of the checks. One ID three times is not three instances; the
    // bomber differs in rarity as well, but the definition is reported; a single Legendary is
    // refused for its rarity before its number.
    const std::pair<std::vector<std::string>, MergeResult> cases[] = {
        {{}, MergeResult::NotEnoughInstances},
        {{a, b}, MergeResult::NotEnoughInstances},
        {{a, a, a}, MergeResult::NotEnoughInstances},
        {{a, b, rare}, MergeResult::DifferentRarities},
        {{a, b, bomber}, MergeResult::DifferentDefinitions},
        {{top}, MergeResult::CannotMerge},
        {{a, b, "gone"}, MergeResult::InstanceNotFound}};
    for (const auto& [ids, result] : cases) {
        EXPECT_EQ(Merge(ids), result) << Join(ids, " ");
    }
    // Three towers to start with and the five added above.
    EXPECT_EQ(PlayerSave().towerInstances.Count(), 8);
}

TEST_F(CollectionTest, MergingTheEquippedSpellEmptiesBothRecordsOfTheSlot) {
    PlayerSaveData& save = PlayerSave();
    save.equippedSpellID = "Meteor";
    // A copy, so its ID can still be read for the merge while the save changes. Stored under "b"
    // and "c" it keeps the same InstanceID inside, and the keys tell the three apart.
    const SpellInstanceData meteor = save.spellInstances[save.equippedSpellInstanceID];
    save.spellInstances["b"] = meteor;
    save.spellInstances["c"] = meteor;
    ASSERT_EQ(MergeService().TryMergeSpellInstances({meteor.InstanceID, "b", "c"}, mergedID), MergeResult::Success);
    EXPECT_EQ(save.equippedSpellInstanceID + save.equippedSpellID, "");
}

TEST_F(CollectionTest, PowerIsTheWeightedSumOfTheStats) {
    // Damage gives 10 * 2, and Range, which has no weight, counts once: 20 + 12 = 32. The weight
    // for Armor adds nothing, as there is no such stat.
    EXPECT_EQ(PowerCalculationService::CalculatePower({{Damage, 10}, {Range, 12}}, {{Damage, 2}, {Armor, 9}}), 32);

    auto& vitals = Assets::Create<HeroVitalDataSO>("Vitals");
    vitals.Health = 100;
    vitals.AttackCooldown = 0.5f;
    auto& track = Assets::Create<HeroUpgradeStagesSO>("Track");
    track.UpgradeStages = {{.NewHealthIncrease = 10}, {.NewDamageIncrease = 3}};
    HeroInnitSO hero;
    hero.heroVitalDataSO = vitals;
    hero.heroStatUpgradeStagesSO = track;
    HeroSaveData row;
    // At level 0 the health of 100 and the cooldown of 0.5 give 102, the 2 matching 1 / 0.5. Level
    // 1 adds the first stage's 10. Level 3 goes past the two stages and just adds both, 10 + 3.
    for (const auto& [level, power] : {std::pair{0, 102}, {1, 112}, {3, 115}}) {
        row.CurrentLevel = level;
        EXPECT_EQ(PowerCalculationService::CalculateHeroPower(&hero, &row, &hero), power);
    }
}

} // namespace
} // namespace orsk
