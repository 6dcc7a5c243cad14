/*
 * Plays the whole upgrade loop of a collection through the user interface: spell, tower and hero
 * are raised in the menu, a level is played, and the running level and then the saved record are
 * checked for the result. The helpers stock the save or the wallet first and then tap through the
 * menus, so their tap lists depend on the panel that the previous list left open. Three visits run
 * on one save, and the expected spell level grows with them.
 */
#include "battle/abilities/spell_button.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_upgrades.h"
#include "battle/towers/tower.h"
#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "driver/bot.h"
#include "menu/rewards/rewards_test.h"
#include "progress/heroes/hero_selection.h"

namespace orsk {
namespace {

class CollectionVisitsTest : public RewardsTest {
protected:
    void Taps(std::initializer_list<std::string> targets) const {
        for (const std::string& target : targets) {
            player.Tap(target);
            // The pause after a tap gives a panel time to open or close before the next target is
            // looked up.
            player.Wait(0.8f);
        }
    }

    /// Merges three copies, raises the result, and swaps it into the full loadout.
    void ImproveTower(const std::string& kind, int slot) const {
        // The merge below takes the same item name three times, so three separate instances must
        // be in the save before the tab opens.
        for (int copy = 0; copy < 3; ++copy) {
            TowerInstanceData tower;
            tower.InitializeFrom(*FindDefinition(kind, EntityType::Tower));
            PlayerSave().towerInstances[tower.InstanceID] = tower;
        }
        Hold(kind + "TowerScroll", 10);
        const std::string item = "Item_" + kind;
        Taps({"TowersTab", "Merge", item, item, item, "Combine", "MergeResult/Continue", "MergePanel/Close"});
        Taps({"Slot_" + kind, "Upgrade", "Equip", Format("TowerSlot{0}", slot)});
    }

    void ImproveHero(const std::string& id) const {
        for (const std::string& resource : {id + "Shard", std::string("LevelCapCrystal"), std::string("TraitRune")}) {
            Hold(resource, 200);
        }
        Hold("XPBoosterLevel1", 2);
        Taps({"HeroesTab"});
        player.ScrollTo("Slot_" + id);
        Taps({"Slot_" + id, "View", "Unlock", "Upgrade", "AwakenTab", "Awaken"});
        Taps({"Traits", "Trait1/Roll", "TraitPanel/Close", "HeroUpgrade/Back", "RaiseCap", "Upgrade", "Equip"});
    }
};

TEST_F(CollectionVisitsTest, EveryImprovementWorksAfterEachLevelShowsInTheNextAndOutlastsARelaunch) {
    const std::pair<std::string, std::string> visits[] = {
        {"Fire", "Thor"}, {"TeslaTower", "Surtr"}, {"OrbTower", "Argon"}};
    Hold("Gold", 50'000);
    Hold("MeteorSpellScroll", 50);
    int visit = 0;
    for (const auto& [tower, hero] : visits) {
        SCOPED_TRACE(++visit);
        driver::GoHome(player);
        Taps({"Collection", "SpellSlot", "Upgrade", "SpellPage/Close"});
        ImproveTower(tower, visit);
        ImproveHero(hero);

        // The first level has its own hero until it is won.
        Scenes::Load("Level_2");
        Step(2);
        driver::PlayLevel(player);
        // One upgrade a visit, starting from level 1: the first visit shows 2 and the third 4, the
        // level that the save must still hold after the relaunch.
        EXPECT_EQ(SpellButtonControler::Instance()->equippedLevel, visit + 1);
        EXPECT_EQ(HeroManager::Instance()->selectedHeroInnit->HeroID, hero);
        EXPECT_EQ(Count(Find<BaseHero>(Hidden::Include)->abilityComponent->PassiveAbilities()), 1);
    }
    // By now all three slots hold merged and raised towers, whichever of them the bot chose to build.
    ASSERT_TRUE(Find<Tower>());
    for (const Tower& built : FindAll<Tower>()) {
        EXPECT_EQ(built.level, 2);
        EXPECT_EQ(built.CurrentTowerInstance()->Rarity, RarityType::Rare);
    }

    ComeBackAfter({});
    for (int slot = 0; const auto& [tower, hero] : visits) {
        // Visits number the slot buttons from 1, while the saved array counts from 0, so Fire went
        // in through TowerSlot1 and is read back at index 0.
        const GameEntityInstanceData& equipped = *FindOwnedInstance(PlayerSave().equippedTowerInstanceIDs[slot++]);
        EXPECT_EQ(std::tuple(equipped.DefinitionID, equipped.Rarity, equipped.Level),
                  std::tuple(tower, RarityType::Rare, 2));
        const HeroSaveData& record = PlayerSave().heroes[hero];
        EXPECT_EQ(std::tuple(record.CurrentLevel, record.AwakeningLevel, record.LevelCapOverride),
                  std::tuple(2, 1, 10));
        EXPECT_EQ(Count(record.equippedTraitIDs), 1);
    }
    EXPECT_EQ(FindOwnedInstance(PlayerSave().equippedSpellInstanceID)->Level, 4);
}

} // namespace
} // namespace orsk
