#pragma once

#include "core/save/player_save_data.h"
#include "engine/scene/singleton.h"

namespace orsk {

class AbilityDatabaseSO;
class HeroDatabaseSO;
class LevelDatabase;
class ResourceDataBase;
class SaveStore;
class TowerDatabaseSO;

/// Owns the player's record for the whole run: loads or creates it, and writes it whenever a feature asks. It also
/// keeps the player level.
class MetaSaveManager final : public Survivor<MetaSaveManager> {
public:
    /// Takes the databases from the content.
    MetaSaveManager();
    ~MetaSaveManager() override;

    /// The manager and the wallet, with the record loaded by the time this returns. For every scene builder and test
    /// that needs the player's progress; after the first call it does nothing more.
    static MetaSaveManager& EnsureLoaded();

    Ref<const ResourceTypeSO> XPResource;
    Ref<const ResourceDataBase> resourceDataBase;
    Ref<const TowerDatabaseSO> towerDatabase;
    Ref<const HeroDatabaseSO> heroDatabase;
    Ref<const AbilityDatabaseSO> abilityDatabase;
    /// For the developers' level panel; the menu sets it.
    Ref<const LevelDatabase> debugLevelDatabase;

    /// Deletes the save as the manager is created. Developers only.
    bool DebugMode = false;
    /// While set, `Save` writes nothing. Developers only.
    bool PreviewMigrationMode = false;
    /// True from the end of the run's first start-up on.
    bool gameInitialized = false;

    /// At the end of every start-up of the main menu.
    Event<> OnSaveLoaded;
    /// Once for each level gained, with the new level.
    Event<int> OnPlayerLevelUp;
    /// With the experience held, and the experience that the level takes.
    Event<int, int> OnXPChanged;

    // ---- For the features that the save sets going.
    /// The hero selection is to select this hero: after the load, and at `RefreshHeroSelection`.
    static inline StaticEvent<const HeroInnitSO&> OnSelectHero;
    /// The quests are to count a login: at the first start-up of a new local day.
    static inline StaticEvent<> OnDailyLogin;
    /// The chests that are held as resources are to be put into free slots: last in every start-up.
    static inline StaticEvent<> OnPlacePendingChests;

    /// Null until the load. From then on it is the same record for the whole run.
    PlayerSaveData* SaveData() const { return saveData.get(); }
    /// Loads a frame from now, unless that has happened already.
    Routine LoadOrCreateSaveAsync();
    /// Writes the record and the wallet, cheaply enough to call after every change. False when nothing was written;
    /// the earlier file is then whole. During a purchase the write waits for its end (see `PurchaseScope`). A record
    /// of a later version of the game is never written.
    bool Save();
    /// True in a run that the system refused to let read the save file: it is kept as it is, and nothing is saved.
    bool SaveFileRefused() const;
    /// True in a run that keeps the file as it is and saves nothing: its record is of a later version, or the system
    /// refused to let the run read it. Such a run leads no tutorial, as nothing that it taught would be kept.
    bool KeepsFileAsItIs() const;
    /// The start-up's last step.
    void InvokeSaveLoad();
    void RefreshHeroSelection() const;
    /// Leaves the record in memory alone.
    void DeleteSave();
    static std::string_view GetSaveKey();

    /// A new player's record.
    PlayerSaveData CreateSaveData() const;
    /// Adds what the record lacks, such as rows for definitions that are newer than it.
    void singEntries(PlayerSaveData& data) const;
    int GetCastleUpgradeLevel(CastleUpgradeType type) const;

    // ---- The player level
    /// The experience that it takes to leave the level.
    static int GetXPThresholdForLevel(int level);
    /// Applies every level gained, and saves.
    void AddXP(int amount);
    int GetCurrentLevel() const;
    int GetCurrentXP() const;
    int GetXPToNextLevel() const { return GetXPThresholdForLevel(GetCurrentLevel()); }

    // ---- These do nothing without the developer switch.
    void DebugAddLevels(int count);
    void DeleteSaveDebug();
    // Each replaces the save by one of version 1.2, for the next launch to migrate.
    void Debug_SimulateOldSaveV1_2();
    void Debug_SimulateStarMigration();

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void Load();
    /// While the tutorial is ahead of a newcomer, gives a damaged record back what it lacks of the new player's towers,
    /// spell, hero and wallet. A record with any progress keeps its collection and loadout as they are.
    void MendTutorialKit(PlayerSaveData& data) const;
    void Adopt(PlayerSaveData record);
    void GainLevel();
    void OfferDevCommands();
    void ReadDevKeys();
    void SimulateOldSave(void (*shape)(PlayerSaveData&));

    std::unique_ptr<SaveStore> store;
    std::unique_ptr<PlayerSaveData> saveData;
};

/// The player's record, which must have been loaded: `PlayerSave().pityCounter = 0; SaveProgress();`
PlayerSaveData& PlayerSave();
/// Null before the load, and in a scene that has no save manager.
PlayerSaveData* FindPlayerSave();
/// `MetaSaveManager::Save`, when there is a save manager.
bool SaveProgress();

} // namespace orsk
