/*
 * Exercises equipping and unequipping through static requests that change the save and announce it
 * to listeners. The fixture puts tower instances into the save, the tests send requests by id and
 * type, and the results are read back from the save's slots, ids and flags.
 */
#include "core/definitions/definition_database.h"
#include "progress/loadout/equip_manager.h"
#include "support/save_test.h"

namespace orsk {
namespace {

class LoadoutTest : public SaveTest {
protected:
    using Slots = std::vector<std::string>;

    /// A tower whose id is its definition's with a digit after it.
    static void AddTower(const std::string& id) {
        // Indexing creates the entry. The id is set after InitializeFrom so that the instance's
        // own id agrees with its key: "Archer1" is built from the definition "Archer".
        TowerInstanceData& tower = PlayerSave().towerInstances[id];
        tower.InitializeFrom(*FindDefinition(id.substr(0, id.size() - 1), EntityType::Tower));
        tower.InstanceID = id;
    }
};

TEST_F(LoadoutTest, ATowerTakesAGapThenItsTwinsSlotThenTheFirst) {
    for (const char* id : {"Archer1", "Archer2", "Bomber1", "Magic1", "Magic2", "Slow1"}) {
        AddTower(id);
    }
    // A gap is filled first, but not by a second Archer while one is equipped. With no gap, Magic2
    // replaces Magic1, and Slow1, having no twin, takes the first slot. A definition's id such as
    // "Slow" finds the owned instance, "Fire" finds none and changes nothing, and an empty list
    // grows to three slots.
    const struct {
        Slots before;
        std::string equipped;
        Slots after;
    } cases[] = {
        {{"Archer1", "", "Magic1"}, "Bomber1", {"Archer1", "Bomber1", "Magic1"}},
        {{"Archer1", "", "Magic1"}, "Archer2", {"Archer1", "", "Magic1"}},
        {{"Archer1", "Bomber1", "Magic1"}, "Magic2", {"Archer1", "Bomber1", "Magic2"}},
        {{"Archer1", "Bomber1", "Magic1"}, "Slow1", {"Slow1", "Bomber1", "Magic1"}},
        {{"Archer1", "Bomber1", "Magic1"}, "Slow", {"Slow1", "Bomber1", "Magic1"}},
        {{"Archer2", "", ""}, "Archer", {"Archer2", "", ""}},
        {{"", "", ""}, "Fire", {"", "", ""}},
        {{}, "Slow1", {"Slow1", "", ""}},
    };
    for (const auto& [before, equipped, after] : cases) {
        PlayerSave().equippedTowerInstanceIDs = before;
        EquipManager::RequestEquip(equipped, DefinitionType::Tower);
        EXPECT_EQ(PlayerSave().equippedTowerInstanceIDs, after) << equipped;
    }
}

TEST_F(LoadoutTest, ALevelNeedsEverySlotFilledAndChangesAreAnnouncedAndSaved) {
    int changes = 0;
    EquipManager::OnEquipChanged.Add(*this, [&] { ++changes; });
    // The ids are copied, because unequipping changes the very fields they are read from.
    const std::pair<std::string, DefinitionType> items[] = {
        {PlayerSave().equippedTowerInstanceIDs[1], DefinitionType::Tower},
        {PlayerSave().equippedSpellInstanceID, DefinitionType::Spell}};
    for (const auto& [id, type] : items) {
        EXPECT_TRUE(EquipManager::HasValidCollection());
        EquipManager::RequestUnequip(id, type);
        // Reading and zeroing the count together makes each request prove its own announcement.
        EXPECT_GT(std::exchange(changes, 0), 0);
        EXPECT_FALSE(EquipManager::HasValidCollection());
        EquipManager::RequestEquip(id, type);
        EXPECT_GT(std::exchange(changes, 0), 0);
    }
    // A hero can be swapped but not removed, so this request announces nothing.
    EquipManager::RequestUnequip("Bjorn", DefinitionType::Hero);
    EXPECT_EQ(changes, 0);

    EquipManager::RequestEquip("Thor", DefinitionType::Hero);
    // The test does not save by itself, so the new hero survives only if the request saved it.
    Relaunch();
    EXPECT_EQ(PlayerSave().equippedHeroID, "Thor");
    EXPECT_TRUE(EquipManager::HasValidCollection());
}

TEST_F(LoadoutTest, OneSpellIsEquippedAtATime) {
    PlayerSaveData& save = PlayerSave();
    const std::string first = save.equippedSpellInstanceID;
    SpellInstanceData blizzard;
    blizzard.InitializeFrom(*FindDefinition("Blizzard", EntityType::Spell));
    save.spellInstances[blizzard.InstanceID] = blizzard;

    EquipManager::RequestEquip("Blizzard", DefinitionType::Spell);
    EXPECT_EQ(save.equippedSpellInstanceID, blizzard.InstanceID);
    EXPECT_EQ(save.equippedSpellID, "Blizzard");
    // The equipped spell is recorded three ways, and the flag on the one replaced has to be
    // cleared too.
    EXPECT_FALSE(save.spellInstances[first].IsEquipped);
}

} // namespace
} // namespace orsk
