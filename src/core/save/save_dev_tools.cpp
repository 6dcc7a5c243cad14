/*
 * Offers developers shortcuts that change the save: gaining XP or levels, deleting the file, or
 * replacing it with a record shaped like an older one. The commands are registered by name and
 * lead to the methods below, while the key is read separately. Both simulations share
 * SimulateOldSave and differ only in the function that shapes the record.
 */
#include "core/save/meta_save_manager.h"
#include "core/save/save_store.h"
#include "engine/application.h"
#include "engine/dev_commands.h"
#include "engine/input/input.h"

namespace orsk {

void MetaSaveManager::OfferDevCommands() {
    DevCommands::Add(*this, "Save/Add a player level", [this] { DebugAddLevels(1); });
    DevCommands::Add(*this, "Save/Delete", [this] { DeleteSaveDebug(); });
    DevCommands::Add(*this, "Save/Simulate version 1.2", [this] { Debug_SimulateOldSaveV1_2(); });
    DevCommands::Add(*this, "Save/Simulate star migration", [this] { Debug_SimulateStarMigration(); });
}

void MetaSaveManager::ReadDevKeys() {
    if (Input::DevKeyDown(Key::L)) {
        // Takes the same path as earned XP, so it can also level the player up and leave a
        // level-up to claim.
        AddXP(30);
    }
}

void MetaSaveManager::DebugAddLevels(int count) {
    if (!App().developer || !saveData) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Bypasses AddXP: the XP stays as it is and no unclaimed level-up is recorded. GainLevel
        // needs the record that was tested for above.
        GainLevel();
    }
    Save();
}

void MetaSaveManager::DeleteSaveDebug() {
    if (App().developer) {
        DeleteSave();
    }
}

// The shape is a plain function pointer, so a lambda passed here cannot capture anything.
void MetaSaveManager::SimulateOldSave(void (*shape)(PlayerSaveData&)) {
    if (!App().developer) {
        return;
    }
    PlayerSaveData record = CreateSaveData();
    record.SaveVersion = "1.2";
    // With both flags set TutorialAhead is false, so the tutorial does not lock the simulated
    // player's collection.
    record.tutorialInGameCompleted = true;
    record.tutorialMetaCompleted = true;
    shape(record);
    // The write has to come before Adopt, which is handed the record by move; afterwards its
    // contents could not be relied on.
    store->Write(record);
    Adopt(std::move(record));
}

void MetaSaveManager::Debug_SimulateOldSaveV1_2() {
    // Of a new player's towers, only the starting ones are unlocked, as they were in that version.
    SimulateOldSave([](PlayerSaveData& record) {
        record.resources.push_back({"UniversalTower_Common_BP", 300});
        record.resources.push_back({"UniversalSpell_Common_BP", 50});
    });
}

void MetaSaveManager::Debug_SimulateStarMigration() {
    SimulateOldSave([](PlayerSaveData& record) {
        // Fills Level_1 to Level_6 with 3 stars each on Normal, 18 in all.
        for (int level = 1; level <= 6; ++level) {
            record.levelStars[Format("Level_{0}", level)][MapDiffuculty::Normal] = 3;
        }
        record.towers.Remove("WellTower");
    });
}

} // namespace orsk
