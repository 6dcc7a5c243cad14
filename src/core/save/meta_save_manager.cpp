/*
 * Loads the player's record at start-up, keeps it in memory for the run and writes it back when
 * asked. A load reads the file or builds a new record, then migrates it, fills its gaps and adopts
 * it, which passes its resource rows on to the wallet. From then on the wallet holds the live
 * amounts, and each write copies them back into the record first. Other code reaches the record
 * through the free functions at the end, which find the one manager, so a load has to come before
 * the first use of `PlayerSave`.
 */
#include "core/save/meta_save_manager.h"

#include "core/definitions/definition_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/clock_guard.h"
#include "core/save/migration_manager.h"
#include "core/save/purchase_scope.h"
#include "core/save/save_store.h"
#include "engine/application.h"
#include "engine/time/clock.h"
#include "services/device/reminders.h"

namespace orsk {
namespace {

Reminder ReturnReminder() {
    return {"return_notif", "Zirid ed uzodaroza awaits you!", "Fight against darkness awaits.",
            "PlayerReturnNotification"};
}

// One day is passed as 86400 seconds, counted from the moment of the call.
void ScheduleReturnNotification() { ReturnReminder().Schedule(TimeSpan::FromDays(1).TotalSeconds()); }

void CancelReturnNotification() { ReturnReminder().Cancel(); }

/// The record in the file; failing that, whatever can be repaired or recovered.
std::optional<PlayerSaveData> ReadRecord(SaveStore& store) {
    // The outcome of this first read is kept to the end of the function: its reason decides
    // whether migrations are tried, and `Recover` is told the same reason.
    Result<PlayerSaveData> read = store.Read(Encryption::Aes);
    if (read) {
        return std::move(*read);
    }
    std::optional<PlayerSaveData> record;
    // A file that the system refuses is refused in any form.
    if (!SaveStore::IsRefused(read.Why())) {
        Log::Warning("[MetaSaveManager] Encrypted load failed ({0}). Running technical migrations...", read.Error());
        record = MigrationManager::ApplyTechnicalMigrations(store);
    }
    // Recovery is the last resort, reached when the file was refused or when no technical
    // migration could read it. An empty result makes `Load` start from a new record.
    if (!record) {
        record = store.Recover(read.Why());
    }
    // Where nothing is to be written, the store has said so.
    if (!record && store.IsWritable()) {
        Log::Error("[MetaSaveManager] Technical migration failed. Creating fresh encrypted save.");
    }
    return record;
}

} // namespace

MetaSaveManager::MetaSaveManager()
    : resourceDataBase(Assets::Get<ResourceDataBase>("ResourceDataBase")),
      towerDatabase(Assets::Get<TowerDatabaseSO>("TowerDatabase")),
      heroDatabase(Assets::Get<HeroDatabaseSO>("HeroDatabase")),
      abilityDatabase(Assets::Get<AbilityDatabaseSO>("AbilityDatabase")), store(std::make_unique<SaveStore>()) {
    XPResource = resourceDataBase->GetByID(ResourceIds::XP);
}

MetaSaveManager::~MetaSaveManager() = default;

MetaSaveManager& MetaSaveManager::EnsureLoaded() {
    MetaSaveManager& manager = Ensure();
    if (!manager.saveData) {
        manager.Load();
    }
    return manager;
}

void MetaSaveManager::Created() {
    // A builder's hooks wait for the end of the build, by when it may have loaded the save that is to go.
    if (DebugMode && !saveData) {
        DeleteSaveDebug();
    }
    // Leaving the game sets the reminder and coming back cancels it, so it does not appear while
    // the player is in the game again.
    App().OnPause.Add(*this, [](bool paused) { paused ? ScheduleReturnNotification() : CancelReturnNotification(); });
    App().OnQuit.Add(*this, [] { ScheduleReturnNotification(); });
    OfferDevCommands();
}

void MetaSaveManager::Started() {
    if (!saveData) {
        Run(LoadOrCreateSaveAsync());
    }
}

void MetaSaveManager::Update() {
    if (saveData) {
        FollowClock(*saveData, Clock::UtcNow());
        ReadDevKeys();
    }
}

// The record may have been loaded through `EnsureLoaded` during the frame waited here. It is then
// not read a second time, and just the hero selection is announced again.
Routine MetaSaveManager::LoadOrCreateSaveAsync() {
    co_await NextFrame();
    saveData ? RefreshHeroSelection() : Load();
    co_await NextFrame();
}

void MetaSaveManager::Load() {
    if (!store->Exists()) {
        Adopt(CreateSaveData());
        store->Write(*saveData);
        singEntries(*saveData);
        return;
    }
    std::optional<PlayerSaveData> found = ReadRecord(*store);
    // A new record already carries the current version, so no migration step runs on it below.
    PlayerSaveData record = found ? std::move(*found) : CreateSaveData();
    if (MigrationManager::IsNewer(record.SaveVersion)) {
        Log::Warning("[MetaSaveManager] The save is of version {0}, later than this one; it is played as it is and "
                     "never written.",
                     record.SaveVersion);
    }
    // This object must live until after the save, because it remembers which preferences its steps
    // have moved.
    MigrationManager migrations(*towerDatabase, *abilityDatabase);
    migrations.ApplyVersionMigrations(record);
    singEntries(record);
    MendTutorialKit(record);
    FollowClock(record, Clock::UtcNow());
    Adopt(std::move(record));
    // The old preferences are deleted after the save has reported success. If it returns false
    // they stay, and a later launch can move their values again.
    if (Save()) {
        migrations.DeleteMovedPreferences();
    }
}

void MetaSaveManager::Adopt(PlayerSaveData record) {
    // The wallet's listeners may save, which replaces the record's own rows.
    const std::vector<ResourceSaveData> rows = record.resources;
    // Assigning into the existing object, rather than replacing it, keeps pointers handed out by
    // `SaveData` valid.
    if (!saveData) {
        saveData = std::make_unique<PlayerSaveData>();
    }
    *saveData = std::move(record);
    // The record is in place before the wallet loads, so a listener that the wallet calls can
    // already use `PlayerSave`.
    ResourceManager::Ensure().LoadFromSaveData(rows);
    RefreshHeroSelection();
}

bool MetaSaveManager::SaveFileRefused() const { return store->WasRefused(); }

bool MetaSaveManager::KeepsFileAsItIs() const {
    return SaveFileRefused() || (saveData && MigrationManager::IsNewer(saveData->SaveVersion));
}

bool MetaSaveManager::Save() {
    // True here means that the write has been put off to the end of the purchase, not that the
    // file has changed.
    if (PurchaseScope::TryDeferSave()) {
        return true;
    }
    if (PreviewMigrationMode) {
        Log::Warning("[MetaSaveManager] Save() skipped (PreviewMigrationMode=ON).");
        return false;
    }
    const ResourceManager* wallet = ResourceManager::Instance();
    // Without this test, a wallet that has not loaded its rows would put its own in place of the
    // record's resources.
    if (!saveData || !wallet || !wallet->IsLoaded()) {
        return false;
    }
    saveData->resources = wallet->ToSaveData();
    return store->Write(*saveData);
}

void MetaSaveManager::InvokeSaveLoad() {
    OnSaveLoaded();
    // Calendar days count, not 24 hours: a login at 23:50 followed by one at 00:10 is a new day,
    // while 00:10 and 23:50 of one date are not. A clock set back to an earlier date counts
    // nothing.
    if (!gameInitialized && Clock::ToLocal(PlayerSave().lastLoginTime).Date() < Clock::LocalNow().Date()) {
        // The quests save as they count it, and that save must not let the same login be counted again.
        saveData->lastLoginTime = Clock::UtcNow();
        OnDailyLogin();
        Save();
    }
    gameInitialized = true;
    ScheduleReturnNotification();
    OnPlacePendingChests();
}

void MetaSaveManager::RefreshHeroSelection() const {
    // Nothing is announced before the load, or when the equipped ID is not in the database.
    if (const HeroInnitSO* hero = saveData ? heroDatabase->Get(saveData->equippedHeroID) : nullptr) {
        OnSelectHero(*hero);
    }
}

void MetaSaveManager::DeleteSave() { store->Delete(); }

std::string_view MetaSaveManager::GetSaveKey() { return SaveStore::SaveKey; }

int MetaSaveManager::GetCastleUpgradeLevel(CastleUpgradeType type) const {
    const CastleUpgradeSaveData& castle = PlayerSave().castleUpgrades;
    switch (type) {
    case CastleUpgradeType::Damage: return castle.damageUpgradeLevel;
    case CastleUpgradeType::Range: return castle.rangeUpgradeLevel;
    case CastleUpgradeType::Health: return castle.healthUpgradeLevel;
    }
    return 0;
}

PlayerSaveData* FindPlayerSave() {
    const MetaSaveManager* manager = MetaSaveManager::Instance();
    return manager ? manager->SaveData() : nullptr;
}

PlayerSaveData& PlayerSave() {
    // Code that may run before the load should call `FindPlayerSave` and test for null, since this
    // one ends in `Fatal`.
    PlayerSaveData* record = FindPlayerSave();
    if (!record) {
        Fatal("The player's record is used before it is loaded; see MetaSaveManager::EnsureLoaded.");
    }
    return *record;
}

bool SaveProgress() {
    MetaSaveManager* manager = MetaSaveManager::Instance();
    return manager && manager->Save();
}

} // namespace orsk
