/*
 * Works the collection screen and the upgrade, hero, swap and merge views that belong with it, and
 * compares what they show with what then happens to the save and the wallet. The fixture builds
 * the screen on a canvas and opens it. Tests write straight into the player's save, damaged values
 * included, then redraw, refresh or reopen so that the views take up the change. The upgrade tests
 * copy a page's texts before they click, because the same page shows the next level afterwards.
 */
#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/pools/object_pool.h"
#include "driver/player.h"
#include "engine/input/input.h"
#include "menu/collection/collection_screen.h"
#include "menu/collection/collection_slot.h"
#include "menu/collection/loadout_strip.h"
#include "menu/collection/tower_swap_panel.h"
#include "menu/heroes/hero_info_panel.h"
#include "menu/heroes/hero_upgrade_panel.h"
#include "menu/merge/merge_view_models.h"
#include "menu/upgrades/instance_page.h"
#include "menu/upgrades/prices.h"
#include "menu/upgrades/stat_rows.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/badges/badges.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_progression.h"
#include "progress/heroes/hero_selection.h"
#include "services/device/analytics.h"
#include "services/services.h"
#include "support/older_records.h"
#include "support/save_test.h"
#include "widgets/kit.h"
#include "widgets/kit/buttons.h"

#include <limits>

namespace orsk {
namespace {

// The screen is already open when a test begins, so the first ToggleCollectionUI in a test closes
// it.
class CollectionScreenTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        {
            // Wiring lives for this block alone: it is there while the screen is built and gone
            // before the screen first opens.
            const Wiring wiring;
            canvas = NewCanvas("Screens");
            collection = BuildCollection(*canvas, *canvas);
        }
        collection->ToggleCollectionUI();
        Step();
    }

    // Puts a tower into the save and redraws, so that lists and badges know of it. The level is
    // written after InitializeFrom and is not checked, which lets a test store one that is out of
    // range. The returned id is the tower's key in towerInstances.
    static std::string AddTower(std::string_view kind, RarityType rarity = RarityType::Common, int level = 1) {
        TowerInstanceData tower;
        tower.InitializeFrom(*FindDefinition(kind, EntityType::Tower), rarity);
        tower.Level = level;
        PlayerSave().towerInstances[tower.InstanceID] = tower;
        CollectionUIController::Redraw();
        return tower.InstanceID;
    }

    // The ids come in the order of the list's slots, so comparing them checks the sorting as well
    // as the contents.
    std::vector<std::string> ListedTowers() const {
        std::vector<std::string> ids;
        for (const CollectionSlotUI& slot : collection->towers.owned->Slots()) {
            ids.push_back(slot.id);
        }
        return ids;
    }

    static MetaUpgradeUIManager& Screen() { return *MetaUpgradeUIManager::Instance(); }
    static bool UpgradeBadge() { return MetaNotificationManager::IsActive("CollectionUpgrade"); }

    Ref<Canvas> canvas;
    Ref<CollectionUIController> collection;
};

TEST_F(CollectionScreenTest, ListsAreSortedAndLeaveNothingStaleEvenWhileClosed) {
    const std::string low = AddTower("Slow", RarityType::Rare, 5);
    const std::string high = AddTower("Fire", RarityType::Rare, 12);
    const std::string best = AddTower("Slow", RarityType::Legendary);
    // Rarity goes before level: the Legendary at level 1 leads, then the Rare at 12, then the Rare
    // at 5.
    EXPECT_EQ(ListedTowers(), (std::vector{best, high, low}));

    // The save changes while the screen is closed. One tower is gone and another names a
    // definition that does not exist, so both must be missing when the screen opens again.
    collection->ToggleCollectionUI();
    PlayerSave().towerInstances.Remove(best);
    PlayerSave().towerInstances[high].DefinitionID = "Retired";
    CollectionUIController::Redraw();
    collection->ToggleCollectionUI();
    EXPECT_EQ(ListedTowers(), std::vector{low});
    // Counts the slot objects below the list as well, since a slot that was dropped from Slots()
    // could still be left there.
    EXPECT_EQ(collection->towers.owned->object.GetAllInChildren<CollectionSlotUI>().Count(), 1);
}

TEST_F(CollectionScreenTest, ASlotThatOneListGivesUpServesTheOtherWithNothingLeftOver) {
    collection->ToggleCollectionUI();
    // Enough for an upgrade, so the slot shows its arrow and there is something that could be left
    // over.
    Give("Gold", 5000);
    Give("SlowTowerScroll", 50);
    const std::string id = AddTower("Slow");
    const Ref<CollectionSlotUI> slot = collection->FindCollectionSlotForInstance(id);
    EXPECT_EQ(slot->Get<Poolable>()->PoolKey, "TowerSlot");
    EXPECT_TRUE(slot->ShowsUpgradeArrow());

    PlayerSave().towerInstances.Remove(id);
    collection->ToggleCollectionUI();
    Step();
    // The Ref still leads to the same object, now active in the list of towers that are not owned.
    // It must have lost the arrow, and a click must not open the upgrade page of the tower that it
    // showed before.
    ASSERT_TRUE(slot && slot->IsActive());
    EXPECT_FALSE(slot->IsUnlocked() || slot->ShowsUpgradeArrow());
    slot->Click();
    EXPECT_FALSE(Screen().towerUpgradePanel->object.IsActive());
}

TEST_F(CollectionScreenTest, EveryLevelCostsAndGivesWhatItsPageSaid) {
    const std::string id = AddTower("Archer", RarityType::Legendary);
    const GameEntityInstanceData& tower = *FindOwnedInstance(id);
    const InstancePage& page = *Screen().towerUpgradePanel;
    std::vector<std::string> told;
    // Declared after told, which its callback writes to, so it is destroyed first.
    const Referable listener;
    Services().Events().OnSent.Add(listener, [&](const AnalyticsEvent& event) {
        if (event.name.starts_with("upgrade:")) {
            told.push_back(event.name);
        }
    });
    // Climbs from level 1 until CanUpgrade says no. The wallet is filled anew on each pass, so
    // that the first number on a price label is known and the price can be told from what is
    // missing afterwards.
    while (tower.CanUpgrade()) {
        Wallet().Set(Wallet().GetByID("Gold"), 50000);
        Wallet().Set(Wallet().GetByID("ArcherTowerScroll"), 500);
        Screen().OpenTowerInstance(id);
        // These are copies, taken before the click changes the page.
        const std::string gold = page.price->gold.label.Text();
        const std::string scrolls = page.price->resource.label.Text();
        const std::string damage =
            page.object.FindDescendant("Stat_Damage")->Get<StatDisplaySlot>()->nextValueText.Text();
        ASSERT_TRUE(page.upgradeButton->IsInteractable());
        page.upgradeButton->Click();
        // If the click leaves 49900 gold, the label must have read "50000/100".
        ASSERT_EQ(gold, Format("50000/{0}", 50000 - Held("Gold")));
        ASSERT_EQ(scrolls, Format("500/{0}", 500 - Held("ArcherTowerScroll")));
        ASSERT_EQ(damage, ToText(tower.BaseStats.ValueOr(StatType::Damage), "0"));
        ASSERT_EQ(told.back(), Format("upgrade:tower:Archer:to_level:{0}", tower.Level));
    }
    // One event for each level gained: a tower that climbs from 1 to 10 sends nine.
    EXPECT_EQ(Count(told), tower.Level - 1);
    EXPECT_EQ(page.price->gold.label.Text(), "MAX");
    EXPECT_FALSE(page.upgradeButton->IsInteractable());
    EXPECT_FALSE(collection->FindCollectionSlotForInstance(id)->ShowsUpgradeArrow());
}

/// The values that a page's next level promises, by row.
std::map<std::string, std::string> Promised(const Object& page) {
    std::map<std::string, std::string> values;
    // Rows are keyed by object name, such as "Stat_Health", so that Shown can find the same stat
    // in another part of the page.
    for (const StatDisplaySlot& row : page.FindDescendant("Gains")->GetAllInChildren<StatDisplaySlot>()) {
        values[row.object.name] = row.nextValueText.Text();
    }
    return values;
}

/// What the page's full list of stats shows now for those rows.
std::map<std::string, std::string> Shown(const Object& page, const std::map<std::string, std::string>& rows) {
    std::map<std::string, std::string> values;
    // Goes by the promised rows alone, as the full list may hold stats that the level leaves
    // alone. Each promised name must have a row under "Rows".
    for (const auto& [name, promised] : rows) {
        values[name] =
            page.FindDescendant("Rows")->FindDescendant(name)->Get<StatDisplaySlot>()->currentValueText.Text();
    }
    return values;
}

TEST_F(CollectionScreenTest, ASpellLevelCostsAndGivesWhatItsPageSaid) {
    const std::string id = PlayerSave().equippedSpellInstanceID;
    const GameEntityInstanceData& spell = *FindOwnedInstance(id);
    const InstancePage& page = *Screen().spellUpgradePanel;
    while (spell.CanUpgrade()) {
        SCOPED_TRACE(spell.Level);
        Wallet().Set(Wallet().GetByID("Gold"), 50000);
        Wallet().Set(Wallet().GetByID("MeteorSpellScroll"), 500);
        Screen().OpenSpellInstance(id);
        const std::string gold = page.price->gold.label.Text();
        const auto promised = Promised(page.object);
        // Two empty maps would be equal, and the comparison below would then prove nothing.
        ASSERT_FALSE(promised.empty());
        page.upgradeButton->Click();
        ASSERT_EQ(gold, Format("50000/{0}", 50000 - Held("Gold")));
        // What stood as the next value before the click must now stand as the current one.
        ASSERT_EQ(Shown(page.object, promised), promised);
    }
    EXPECT_EQ(page.price->gold.label.Text(), "MAX");
}

TEST_F(CollectionScreenTest, ADamagedLevelAsksForNoStageAndOverflowsNothing) {
    // A record may say anything; the sanitizers see an overflow that a release build would not.
    for (const int level : {std::numeric_limits<int>::min(), -1, 0}) {
        // The lowest int would overflow if one were taken from it. Each of these levels must get
        // the same answer as level 1 for the same tower, and the tower stays in the save for the
        // look through the whole collection.
        const std::string id = AddTower("Archer", RarityType::Common, level);
        Wallet().Set(Wallet().GetByID("Gold"), 50000);
        EXPECT_EQ(Screen().CanAffordUpgradeByInstanceID(id, DefinitionType::Tower, level),
                  Screen().CanAffordUpgradeByInstanceID(id, DefinitionType::Tower, 1))
            << level;
        (void)Screen().CanUpgradeAnyCollectionElement();
    }
}

TEST_F(CollectionScreenTest, AHeroLevelCostsAndGivesWhatItsPanelSaid) {
    const HeroInnitSO& bjorn = Assets::Get<HeroInnitSO>("Bjorn");
    // A reference into the save, so it shows each new level as soon as the click has made it.
    const HeroSaveData& record = PlayerSave().heroes["Bjorn"];
    const HeroUpgradePanelView& panel = *Screen().heroUpgradePanelView;
    HeroManager& inLevel = HeroManager::Ensure();
    // Given once for the whole climb, unlike the gold. Should it run out early, the button would
    // go dead below the cap and the check after the loop would fail.
    Give("XPBoosterLevel1", 900);
    // The loop reads the button before its first pass, so the panel must have been filled by then.
    // It is opened again inside the loop to take up the new gold.
    Screen().OpenHeroUpgrade("Bjorn");
    while (panel.upgradeButton->IsInteractable()) {
        SCOPED_TRACE(record.CurrentLevel);
        Wallet().Set(Wallet().GetByID("Gold"), 50000);
        Screen().OpenHeroUpgrade("Bjorn");
        const std::string gold = panel.price->gold.label.Text();
        const auto promised = Promised(panel.object);
        const int level = record.CurrentLevel;
        panel.upgradeButton->Click();
        ASSERT_EQ(record.CurrentLevel, level + 1);
        ASSERT_EQ(gold, Format("50000/{0}", 50000 - Held("Gold")));
        ASSERT_EQ(Shown(panel.object, promised), promised);
        // Works out the stats that the hero has in a level, so the panel's promise is held against
        // the fight and not just against the panel's own list.
        inLevel.HandleStatData();
        ASSERT_EQ(promised.at("Stat_Health"), ToText(inLevel.tempHeroStats.Health, "0"));
    }
    EXPECT_EQ(record.CurrentLevel, HeroLevelCap(bjorn, record));
    EXPECT_EQ(panel.price->gold.label.Text(), "MAX");
}

TEST_F(CollectionScreenTest, TheBadgeFollowsInstancesAndRespectsCaps) {
    Give("Gold", 50000);
    const std::string id = AddTower("Slow");
    // Gold alone is not enough: the tower's scrolls are still missing.
    EXPECT_FALSE(UpgradeBadge());
    Give("SlowTowerScroll", 50);
    EXPECT_TRUE(UpgradeBadge());
    EXPECT_TRUE(collection->FindCollectionSlotForInstance(id)->ShowsUpgradeArrow());

    // Tower and hero both stand at level 10 with the means to go on, and the badge must stay off
    // because neither may rise further.
    FindOwnedInstance(id)->Level = 10;
    PlayerSave().heroes["Bjorn"].CurrentLevel = 10;
    Give("XPBoosterLevel4", 5);
    EXPECT_FALSE(UpgradeBadge());
    PlayerSave().heroes["Bjorn"].LevelCapOverride = 10;
    // The override was written straight into the save, so the refresh is needed for the badge to
    // take it up. The hero can rise again and the badge returns.
    collection->RefreshUI(CollectionUIController::RefreshType::Hero);
    EXPECT_TRUE(UpgradeBadge());
}

TEST_F(CollectionScreenTest, AHerosArrowAndBadgePromiseWhatItsLevelUpButtonDoes) {
    // Level 1 needs 80 experience; a verse is worth 40.
    const struct {
        // 40 banked and one verse make exactly 80, and 79 and one make 119, so both reach the
        // level; 0 and one stop at 40. The last two cases fail for other reasons: one has no gold,
        // and one has its 80 banked but no verse to spend.
        int banked, verses, gold;
        bool levels;
    } cases[] = {
        {40, 1, 50000, true}, {79, 1, 50000, true}, {0, 2, 50000, true},
        {0, 1, 50000, false}, {79, 1, 0, false},    {80, 0, 50000, false},
    };
    HeroSaveData& record = PlayerSave().heroes["Bjorn"];
    // Looks the slot up afresh on each call, since a refresh may hand the hero another one. A
    // missing slot is reported as a failure, so that it can't pass for a hero without an arrow.
    const auto arrow = [&] {
        for (const CollectionSlotUI& slot : collection->heroes.owned->Slots()) {
            if (slot.id == "Bjorn") {
                return slot.ShowsUpgradeArrow();
            }
        }
        ADD_FAILURE() << "no slot for Bjorn";
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} banked, {1} verses, {2} gold", c.banked, c.verses, c.gold));
        // A case that levels leaves the hero at 2, so each one starts from level 1 again.
        record.CurrentLevel = 1;
        record.currentXP = c.banked;
        Wallet().Set(Wallet().GetByID("Gold"), c.gold);
        Wallet().Set(Wallet().GetByID("XPBoosterLevel1"), c.verses);
        collection->RefreshUI(CollectionUIController::RefreshType::Hero);
        EXPECT_EQ(UpgradeBadge(), c.levels);
        EXPECT_EQ(arrow(), c.levels);
        // Comes last because it changes the record that the badge and the arrow were worked out
        // from.
        HeroStatUpgradeManager::TryLevelUp(Assets::Get<HeroInnitSO>("Bjorn"));
        EXPECT_EQ(record.CurrentLevel, c.levels ? 2 : 1);
    }
}

TEST_F(CollectionScreenTest, ADamagedHerosPanelCountsTheExperienceThatItsButtonCounts) {
    // A record may say anything. Experience banked below none counts as none, so two verses make the 80 of level 1:
    // the books reach the level, the trail fills the bar, and no hint says that they fall short.
    HeroSaveData& record = PlayerSave().heroes["Bjorn"];
    const HeroUpgradePanelView& panel = *Screen().heroUpgradePanelView;
    const int level = record.CurrentLevel;
    for (const int banked : {std::numeric_limits<int>::min(), -40}) {
        SCOPED_TRACE(banked);
        // The click at the end of each pass raises the hero, so the level is put back. Give adds
        // two more verses for the ones that the click spends.
        record.CurrentLevel = level;
        record.currentXP = banked;
        Wallet().Set(Wallet().GetByID("Gold"), 50000);
        Give("XPBoosterLevel1", 2);
        Screen().OpenHeroUpgrade("Bjorn");
        EXPECT_EQ(panel.experienceBar->label.Text(), "XP 0/80");
        EXPECT_EQ(panel.books->label.GetColor(), Color::White);
        EXPECT_EQ(panel.experienceBar->trail, 1);
        EXPECT_EQ(panel.price->hint.Text(), "");
        panel.upgradeButton->Click();
        EXPECT_EQ(record.CurrentLevel, 2);
        // The two verses pay the 80 in full and nothing is left over. Had -40 been counted as it
        // stands, they would have reached only 40.
        EXPECT_EQ(panel.experienceBar->label.Text(), "XP 0/108");
    }
}

TEST_F(CollectionScreenTest, ADamagedLevelCapOffersNoRaiseAndOverflowsNothing) {
    PlayerSave().heroes["Bjorn"].LevelCapOverride = std::numeric_limits<int>::max();
    Screen().OpenHero("Bjorn");
    const HeroInfoPanelView& page = *Screen().heroInfoPanelView;
    EXPECT_FALSE(page.levelCapPlate->IsActive()) << "a cap beyond the end of the track buys nothing";
    // The label names the stored cap itself; a further step added to it would overflow.
    EXPECT_EQ(page.raiseCapButton->label.Text(), "Raise to 2147483647");
}

TEST_F(CollectionScreenTest, EscapeDuringTheFlightChangesNothing) {
    // A copy, so that it still holds the old team if the swap goes through.
    const std::vector<std::string> before = PlayerSave().equippedTowerInstanceIDs;
    CollectionSlotUI& slot = *EquipSlotUI::Instance()->towerSlotUIs[1];
    const Vec2 place = slot.CanvasRect().Center();
    EquipManager::RequestEquip(AddTower("Slow"), DefinitionType::Tower);
    // The request doesn't equip at once: the swap panel opens and waits for a slot to be chosen.
    // Opening it must not move the slots.
    ASSERT_TRUE(TowerSwapPanelView::Instance()->IsPanelActive());
    EXPECT_NEAR((slot.CanvasRect().Center() - place).Length(), 0, 0.01f);

    slot.Click();
    // The click starts the exchange, and Escape arrives 0.3 seconds into it. The full second after
    // that gives anything still moving the time to land, so the slot must be back in its place and
    // the team unchanged.
    Advance(0.3f);
    InputFeed::KeyChange(Key::Escape, true);
    Advance(1);
    EXPECT_FALSE(TowerSwapPanelView::Instance()->IsPanelActive());
    EXPECT_EQ(PlayerSave().equippedTowerInstanceIDs, before);
    EXPECT_NEAR((slot.CanvasRect().Center() - place).Length(), 0, 0.01f);
}

TEST_F(CollectionScreenTest, AnEmptySpellSlotLeadsToTheSpells) {
    // With its spell taken off, the slot has no instance to show, but it must still take a click
    // and lead to the list to choose from.
    EquipManager::RequestUnequip(PlayerSave().equippedSpellInstanceID, DefinitionType::Spell);
    CollectionSlotUI& slot = *EquipSlotUI::Instance()->spellSlotUI;
    EXPECT_TRUE(slot.Answers());
    slot.Click();
    EXPECT_TRUE(collection->spells.panel->IsActive());
}

TEST_F(CollectionScreenTest, TheStripsTintsAndWhatLockedSlotsSay) {
    const struct {
        bool on, isSwapMode;
        // The mode counts only while the highlight is on: cyan for a swap, yellow without one, and
        // white when it is off, even in swap mode.
        Color color;
    } tints[] = {{true, true, Color::Cyan.WithAlpha(0.7f)}, {true, false, Color::Yellow}, {false, true, Color::White}};
    for (const auto& [on, isSwapMode, color] : tints) {
        EquipSlotUI::Instance()->HighlightSlots(on, isSwapMode);
        for (const CollectionSlotUI* slot : EquipSlotUI::Instance()->towerSlotUIs) {
            EXPECT_EQ(slot->GetColor(), color);
        }
    }

    // The player waits by calling Step, so the game goes on while it looks for the text.
    const driver::Player player{[this] { Step(); }};
    const std::pair<DefinitionType, const char*> lockedSlots[] = {
        {DefinitionType::Hero, "\"You need to summon the hero with shard! Go to summon!\""},
        {DefinitionType::Tower, "\"Beat chapter 2\""},
    };
    for (const auto& [type, text] : lockedSlots) {
        collection->OnSlotClicked(type == DefinitionType::Hero ? "Thor" : "Fire", type);
        player.WaitUntilVisible(text);
        // Closes the message, so that the next one is not looked for behind it.
        player.Tap("Ok");
    }
}

TEST_F(CollectionScreenTest, AnOlderRecordsSpellAndTowersCanStillBeShownAndRaised) {
    GiveOlderSpell();
    PlayerSaveData& save = PlayerSave();
    // With no instance ids equipped, the strip must fall back on the older record, whose towers
    // and spells are found by name, as "Archer" and "Wildfire" are here.
    save.equippedTowerInstanceIDs.clear();
    EquipManager::RequestEquip("Wildfire", DefinitionType::Spell);
    EXPECT_TRUE(EquipManager::HasValidCollection());
    EXPECT_EQ(EquipSlotUI::Instance()->towerSlotUIs[0]->id, "Archer");

    EquipSlotUI::Instance()->spellSlotUI->Click();
    Screen().spellUpgradePanel->upgradeButton->Click();
    EXPECT_EQ(save.spells["Wildfire"].level, 1);
    EXPECT_EQ(Held("Gold"), 5);

    const int level = save.towers["Archer"].level;
    // A forced upgrade must leave the tower of an older record at the level it had.
    MetaUpgradeUIManager::ForceUpgradeTower();
    EXPECT_EQ(save.towers["Archer"].level, level);
}

TEST_F(CollectionScreenTest, TheFirstMergeSlotDecidesWhatTheOthersTake) {
    const std::string copies[] = {AddTower("Slow"), AddTower("Slow", RarityType::Common, 7), AddTower("Slow")};
    const std::string rare = AddTower("Slow", RarityType::Rare);
    AddTower("Slow", RarityType::Legendary);
    EXPECT_TRUE(MetaNotificationManager::IsActive("MergeAvailable"));

    MergePanelViewModel merge(EntityType::Tower, {});
    // Five towers were added above; the other two were in the save from the start.
    EXPECT_EQ(Count(merge.AvailableInstances), 7);
    merge.AddInstanceToSlot(copies[0]);
    merge.AddInstanceToSlot(rare);
    // The first slot holds a Common, so the Rare is turned away and the second slot stays empty.
    EXPECT_TRUE(merge.Slots[1].IsEmpty());
    // The copy at level 7 heads the list. The Rare is still listed, behind the copies that fit,
    // but can't be chosen.
    EXPECT_EQ(merge.AvailableInstances[0].InstanceID, copies[1]);
    EXPECT_EQ(merge.AvailableInstances[2].InstanceID, rare);
    EXPECT_FALSE(merge.AvailableInstances[2].CanSelect);

    merge.AddInstanceToSlot(copies[1]);
    // Two of the three copies are not enough, yet the preview is already filled in: the result
    // keeps the highest level put in, 7 here.
    EXPECT_FALSE(merge.CanCombine);
    EXPECT_EQ(merge.ResultPreview.MergedInstanceLevel, 7);
    EXPECT_EQ(merge.ResultPreview.NextMaxLevel, 20);
    // The preview goes as soon as the first slot is emptied, though the second copy was not taken
    // out.
    merge.RemoveInstanceFromSlot(0);
    EXPECT_FALSE(merge.ResultPreview.IsValid);

    // The second copy is added again without having been removed, and the merge must still go
    // through with the three of them.
    for (const std::string& id : copies) {
        merge.AddInstanceToSlot(id);
    }
    std::string made;
    merge.CombineInstances([&](const std::string& id) { made = id; }, [](auto) { ADD_FAILURE(); });
    EXPECT_EQ(FindOwnedInstance(made)->Rarity, RarityType::Rare);
    // The merge used up its copies, so the slots must be free again from the first.
    EXPECT_EQ(merge.FirstEmptySlot(), 0);
}

TEST_F(CollectionScreenTest, AStatRowWritesItsIncrease) {
    const struct {
        float current, next;
        // The increase is the plain difference, so 20% rising to 25% reads "+0.05". It takes over
        // the suffix "%" but not "s". A rise of 0.0005 is too small to be written, and 15.5, shown
        // as 16, rises to 17 by "+1".
        const char *format, *suffix, *value, *increase;
    } cases[] = {
        {10, 12, "0", "", "10", "+2"},  {0.2f, 0.25f, "0.##%", "", "20%", "+0.05"},
        {3, 2, "0", "s", "3s", "-1"},   {5, 5.5f, "0", "%", "5%", "+0.5%"},
        {5, 5.0005f, "0", "", "5", ""}, {15.5f, 17, "0", "", "16", "+1"},
    };
    // One row serves all the cases, so the last one also shows that an increase hidden by the case
    // before it comes back.
    auto& row = AddWidget<StatDisplaySlot>(*canvas, "Row");
    for (const auto& each : cases) {
        row.Setup(nullptr, nullptr, "Stat", each.current, each.next, each.format, each.suffix);
        EXPECT_EQ(row.currentValueText.Text(), each.value);
        EXPECT_EQ(row.increaseText.IsActive() ? row.increaseText.Text() : "", each.increase);
    }
}

TEST_F(CollectionScreenTest, EveryStatThatALevelRaisesHasARow) {
    StatMap raised;
    // Gathers the stats that towers and spells raise. The map is used as a set here, and the 1 is
    // merely a value above nothing.
    const auto walk = [&](const InstancedDefinition& definition) {
        for (const UpgradeStage& stage : definition.UpgradeStages()) {
            for (const StatUpgrade& upgrade : stage.StatUpgrades) {
                raised[upgrade.StatType] = 1;
            }
        }
    };
    std::ranges::for_each(Assets::All<TowerDefinitionSO>(), walk);
    std::ranges::for_each(Assets::All<SpellStrategySO>(), walk);
    // Must come before the loop below adds every stat, or it would pass even if no content had
    // been walked.
    ASSERT_GE(raised.Count(), 5);
    // Content may raise any stat.
    for (const StatType stat : EnumValues<StatType>()) {
        raised[stat] = 1;
    }

    Object& rows = AddColumn(*canvas, "Rising").object;
    // The current stats are empty, so each stat counts as rising from nothing and must get a row
    // of its own, with an icon and a name.
    FillStatRows(rows, {}, raised, StatRows::Gains);
    for (const auto& [stat, value] : raised) {
        const Object* row = rows.FindDescendant(Format("Stat_{0}", stat));
        ASSERT_TRUE(row) << EnumName(stat);
        const StatDisplaySlot& slot = *row->Get<StatDisplaySlot>();
        EXPECT_TRUE(slot.statIcon.GetSprite() && !slot.statNameText.Text().empty()) << EnumName(stat);
    }
}

} // namespace
} // namespace orsk
