/*
 * Tests the player's record over its whole life: made for a new player, saved encrypted, read back
 * after a relaunch, and rescued when a file is damaged, huge, locked under another password or cut
 * off by a kill. Most tests change memory or the files in the data folder, start the game again
 * and look at the new record. Beside SaveFile.gsv the store uses a ".tmp" file while writing, a
 * ".good" copy to fall back on and numbered ".bad" files for what it could not read. The rest
 * covers daily logins, experience, the developer tools and the older save file.
 */
#include "core/definitions/definition_database.h"
#include "core/save/legacy_save_files.h"
#include "core/save/save_store.h"
#include "engine/application.h"
#include "engine/data/files.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "services/device/local_notifications.h"
#include "services/services.h"
#include "services/storage/atomic_file.h"
#include "support/save_test.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace orsk {
namespace {

class MetaSaveManagerTest : public SaveTest {
protected:
    static MetaSaveManager& Manager() { return *MetaSaveManager::Instance(); }

    /// Saves under the name "Åse" and quits, leaving the content loaded for the next launch.
    void QuitWithProgress() {
        PlayerSave().playerName = "Åse";
        SaveProgress();
        // The save is deliberately not loaded again here, so a test can tamper with the files
        // before it calls Relaunch or EnsureLoaded.
        RestartEngine();
        LoadShippedContent();
    }

    const std::string file = dataDir + "/SaveFile.gsv";
};

TEST_F(MetaSaveManagerTest, ANewPlayerIsReadyToPlayAndIsFoundUnchangedAfterARelaunch) {
    const PlayerSaveData& save = PlayerSave();
    EXPECT_EQ(save.SaveVersion, "1.8");
    EXPECT_EQ(Format("{0} {1} {2} {3}", Held("Gold"), Held("Diamond"), Held("Energy"), Held("ReviveShard")),
              "100 20 30 2");
    EXPECT_EQ(Join(save.equippedTowerIDs, " "), "Archer Bomber Magic");
    for (int slot = 0; slot < PlayerSaveData::TowerSlots; ++slot) {
        // The two equipped lists run in parallel: the instance in a slot must be of the kind named
        // in the same slot.
        const TowerInstanceData* tower = save.towerInstances.Find(save.equippedTowerInstanceIDs[slot]);
        ASSERT_TRUE(tower);
        EXPECT_EQ(tower->DefinitionID, save.equippedTowerIDs[slot]);
    }
    // Every tower in the database has a record from the start, not just the three that are
    // equipped.
    EXPECT_EQ(save.towers.Count(), std::ssize(Manager().towerDatabase->All()));
    EXPECT_EQ(save.bossRushKeyCount, 2);
    EXPECT_EQ(save.chestSlots.size(), 3U);
    EXPECT_EQ(save.cloudUserId.substr(12, 15), "_1893499200000_");
    // An id the record certainly holds must not be legible in the raw bytes.
    EXPECT_FALSE(Contains(*ReadFile(file), "Archer"));

    // Taken as text before the relaunch, because the reference above belongs to a record that the
    // relaunch replaces.
    const std::string before = ToJson(save);
    Relaunch();
    EXPECT_EQ(ToJson(PlayerSave()), before);
}

TEST_F(MetaSaveManagerTest, ANewPlayerHasTheStartingHeroSelectedAndTheStartingSpellEquipped) {
    std::string selected;
    MetaSaveManager::OnSelectHero.Add(*this, [&](const HeroInnitSO& hero) { selected = hero.ID(); });
    // The selection made during the load came before this listener was added, so it has to be
    // announced again.
    Manager().RefreshHeroSelection();
    EXPECT_EQ(selected, "Bjorn");
    const SpellInstanceData* spell = PlayerSave().spellInstances.Find(PlayerSave().equippedSpellInstanceID);
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->DisplayName, "Meteor #1");
}

TEST_F(MetaSaveManagerTest, ADamagedRecordGetsBackTheNewPlayersKitWhileTheTutorialIsAhead) {
    // The tutorial's level deals the new player's towers whatever the record holds, and no level starts on a loadout
    // that is short or without the energy. Once the tutorial is done, the record is the player's own to mend.
    const auto loadout = [] {
        const PlayerSaveData& save = PlayerSave();
        std::vector<std::string> kinds;
        for (const std::string& id : save.equippedTowerInstanceIDs) {
            const TowerInstanceData* tower = save.towerInstances.Find(id);
            // A slot whose id leads to no instance shows as "-", which tells a short loadout from
            // one with the wrong towers.
            kinds.push_back(tower ? tower->DefinitionID : "-");
        }
        const SpellInstanceData* spell = save.spellInstances.Find(save.equippedSpellInstanceID);
        kinds.push_back(spell && spell->IsEquipped ? spell->DefinitionID : "-");
        return Join(kinds, " ");
    };
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done);
        nlohmann::ordered_json record = nlohmann::ordered_json::parse(ToJson(PlayerSave()));
        record["tutorialInGameCompleted"] = done;
        record["tutorialMetaCompleted"] = done;
        // The first slot keeps an id whose tower is gone, while the second loses its id but its
        // tower stays in the collection. Two towers remain of three.
        record["towerInstances"].erase(record["equippedTowerInstanceIDs"][0].get<std::string>());
        record["equippedTowerInstanceIDs"][1] = "";
        record["equippedSpellInstanceID"] = "Stranger";
        // Replaces all rows, so Energy is missing altogether while Gold is present with 0. During
        // the tutorial the missing Energy comes back as 30, but the Gold of 0 is left alone.
        record["resources"] = {{{"resourceID", "Gold"}, {"amount", 0}}};
        record["equippedHeroID"] = "";
        // Written as plain JSON under the store's key, which the load accepts, so the test need
        // not encrypt.
        WriteDataFile("SaveFile.gsv", nlohmann::ordered_json{{SaveStore::SaveKey, record}}.dump());
        Relaunch();
        EXPECT_EQ(loadout(), done ? "- - Magic -" : "Archer Bomber Magic Meteor");
        // One tower is made anew, 2 + 1 = 3: the second slot takes back the Bomber that was still
        // owned instead of adding another. The spell is likewise equipped again and not doubled.
        EXPECT_EQ(PlayerSave().towerInstances.Count(), done ? 2 : 3);
        EXPECT_EQ(PlayerSave().spellInstances.Count(), 1);
        EXPECT_EQ(Format("{0} {1}", Held("Gold"), Held("Energy")), done ? "0 0" : "0 30");
        EXPECT_EQ(PlayerSave().equippedHeroID, done ? "" : "Bjorn");
    }
}

TEST_F(MetaSaveManagerTest, ASaveOfTheFirstReleaseStillOpens) {
    // Guards the password, the key derivation and the file's layout: a change to any would wipe every player.
    const std::string hex = "894f52534b3162df67c2a317165e2902344da7c117626f20445ce67571d74e201da97debfff5c0"
                            "63ff49ae5d7359a081ef38095039108ff5875539ab70176230d9dc43afbe3d24b9162eb81523";
    std::string bytes;
    // Two digits make one byte, so the text must have an even length.
    for (std::size_t index = 0; index < hex.size(); index += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(index, 2), nullptr, 16));
    }
    WriteDataFile("SaveFile.gsv", bytes);
    Relaunch();
    EXPECT_EQ(PlayerSave().playerName, "First");
}

TEST_F(MetaSaveManagerTest, AwkwardValuesReadBackExactly) {
    PlayerSaveData& save = PlayerSave();
    // A quote, a backslash, a line break and characters beyond ASCII all need escaping or exact
    // UTF-8.
    save.playerName = "\"Ğ\\\n🛡";
    // Too large for a double to hold exactly, so it is lost if the number passes through one on
    // the way.
    save.lastCloudSyncUtc = INT64_MAX;
    save.lastAdSummonDate = DateTime(DateTime::MaxTicks);
    // JSON has no number for infinity, so it needs a form of its own to survive.
    save.offlineCollectedGoldCount = INFINITY;
    save.totalSpentonShop = 0.1f;
    save.levelStars["9"] = {{MapDiffuculty::Nightmare, 2}, {MapDiffuculty::Normal, 3}};
    // An empty row must not vanish, and "10" must stay behind "9" although it sorts before it as
    // text.
    save.levelStars["10"] = {};
    save.rewardedWaves[-1] = {3, 1};
    save.claimedStarRewards[MapDiffuculty::Hard] = {true, false, true};
    save.claimedMessageIds.Add("mail");
    save.pendingBossRushRewards.push_back({.resourceType = Wallet().GetByID("Gold"), .amount = 4});
    SaveProgress();

    const std::string before = ToJson(save);
    Relaunch();
    EXPECT_EQ(ToJson(PlayerSave()), before);
    // The equal texts above do not prove that the reference leads back to the loaded asset, so the
    // pointers are compared.
    EXPECT_EQ(PlayerSave().pendingBossRushRewards.at(0).resourceType.Get(), Wallet().GetByID("Gold"));
}

TEST_F(MetaSaveManagerTest, ABadSaveIsKeptAsideAndTheLastGoodCopyTakesOver) {
    QuitWithProgress();
    const std::string sound = *ReadFile(file);
    std::string altered = sound;
    // Flips a single bit in the middle, so the length is right and only the content can give the
    // damage away.
    altered[sound.size() / 2] ^= 4;

    int number = 0;
    // Cut in half, altered by one bit, empty, and valid JSON without a record. Each round also has
    // to leave a readable main file behind, which the last check reads straight from the disk.
    for (const std::string& bad : {sound.substr(0, sound.size() / 2), altered, std::string(), std::string("{}")}) {
        WriteDataFile("SaveFile.gsv", bad);
        Relaunch();
        // The number goes up with every bad file, so that no earlier one is overwritten.
        const std::string aside = Format("{0}.bad-{1}", file, ++number);
        EXPECT_EQ(PlayerSave().playerName, "Åse");
        EXPECT_TRUE(ReadFile(aside) == bad);
        EXPECT_TRUE(WasLogged(aside));
        EXPECT_TRUE(SaveStore().Read(Encryption::Aes));
    }

    std::filesystem::remove(file);
    // A directory cannot be opened as a file, but it can still be renamed, and so it becomes the
    // fifth one set aside.
    std::filesystem::create_directory(file);
    Relaunch();
    EXPECT_EQ(PlayerSave().playerName, "Åse") << "in place of a file that cannot be read at all";
    EXPECT_TRUE(std::filesystem::is_directory(Format("{0}.bad-{1}", file, ++number)));

    // Nothing is left under the main name, yet this must not pass for a new player while the good
    // copy exists.
    std::filesystem::remove(file);
    Relaunch();
    EXPECT_EQ(PlayerSave().playerName, "Åse") << "as after a power cut";
}

TEST_F(MetaSaveManagerTest, AFileFarLargerThanAnySaveIsKeptAsideUnread) {
    Give("Gold", 5);
    QuitWithProgress();
    // Sparse, so that they cost no disk. The save's last good copy stays as it was written.
    const std::uintmax_t huge = std::uintmax_t{1} << 40;
    const std::string image = WriteDataFile("disk.img", "");
    std::filesystem::resize_file(image, huge);
    std::filesystem::resize_file(WriteDataFile("SaveFile.gsv", ""), huge);
    // The engine was already restarted, so loading is all that remains of the launch.
    MetaSaveManager::EnsureLoaded();
    EXPECT_EQ(PlayerSave().playerName, "Åse");
    EXPECT_EQ(Held("Gold"), 105);
    EXPECT_EQ(std::filesystem::file_size(file + ".bad-1"), huge);
    EXPECT_TRUE(WasLogged("it holds more than 67108864 bytes"));

    RestartEngine();
    LoadShippedContent();
    std::filesystem::remove(file);
    // The size that matters is that of the file behind the link. It is the link that gets renamed,
    // and its target keeps its place and size.
    std::filesystem::create_symlink(image, file);
    MetaSaveManager::EnsureLoaded();
    EXPECT_EQ(PlayerSave().playerName, "Åse") << "behind a link to a huge file";
    EXPECT_EQ(Held("Gold"), 105);
    EXPECT_EQ(std::filesystem::read_symlink(file + ".bad-2"), image);
    EXPECT_EQ(std::filesystem::file_size(image), huge);

    RestartEngine();
    LoadShippedContent();
    WriteDataFile("SaveFile.gsv", "torn");
    // Now the fallback is too large as well, which leaves no copy to load.
    std::filesystem::resize_file(file + ".good", huge);
    AllowError("Creating fresh encrypted save");
    MetaSaveManager::EnsureLoaded();
    EXPECT_EQ(PlayerSave().playerName, "") << "a new record, as both files are damaged";
    EXPECT_EQ(ReadFile(file + ".bad-3"), "torn");
    // The good copy has numbering of its own: this is its first bad file, while the main file is
    // at its third.
    EXPECT_EQ(std::filesystem::file_size(file + ".good.bad-1"), huge);
    // With both damaged files out of the way, saving has to work again.
    EXPECT_TRUE(SaveProgress());
}

TEST_F(MetaSaveManagerTest, UnderAnotherPasswordANewRecordIsMadeAndBothOldFilesAreKept) {
    QuitWithProgress();
    const std::string sound = *ReadFile(file);

    AllowError("Creating fresh encrypted save");
    // The variable belongs to the whole process, so it is set just for this launch and removed
    // before anything else can load under it.
    setenv("ORSKALDIA_SAVE_PASSWORD", "another secret", 1);
    Relaunch();
    unsetenv("ORSKALDIA_SAVE_PASSWORD");

    EXPECT_EQ(PlayerSave().playerName, "");
    EXPECT_EQ(Held("Gold"), 100);
    // The files are intact and merely locked under the first password, so both must survive byte
    // for byte.
    EXPECT_TRUE(ReadFile(file + ".bad-1") == sound);
    EXPECT_TRUE(ReadFile(file + ".good.bad-1") == sound);
    EXPECT_TRUE(WasLogged(file + ".bad-1") && WasLogged(file + ".good.bad-1"));
    // The log names the files but must not give away the password.
    EXPECT_FALSE(WasLogged("another secret"));
}

TEST_F(MetaSaveManagerTest, ABadSaveThatCannotBeMovedAsideIsNeverWrittenOver) {
    // The system's limit on the length of a path leaves room for ".tmp" and ".good", but not for ".bad-1".
    RestartEngine();
    LoadShippedContent();
    std::string folder = "deep";
    // One character is added at a time, so the ".bad-1" path ends at exactly PATH_MAX characters.
    // That limit includes the closing null, so this path is one too long, while ".good" is a
    // character shorter and just fits.
    while (dataDir.size() + folder.size() + std::strlen("//SaveFile.gsv.bad-1") < PATH_MAX) {
        // A slash after every 49 or so characters keeps each folder name far below the limit for a
        // single name.
        folder += folder.size() % 50 == 0 ? '/' : 'x';
    }
    const std::string path = WriteDataFile(folder + "/SaveFile.gsv", "torn");
    App().dataDir = dataDir + "/" + folder;

    AllowError("Progress will not be saved");
    AllowError("Creating fresh encrypted save");
    // The file that could not be moved is still in the way, so saving is refused for good instead
    // of replacing it.
    EXPECT_FALSE(MetaSaveManager::EnsureLoaded().Save());
    EXPECT_EQ(ReadFile(path), "torn");
    // Put back, as the folder of the fixture is the shorter one.
    App().dataDir = dataDir;
}

TEST_F(MetaSaveManagerTest, AGameKilledWhileSavingKeepsEverySaveThatReturned) {
    // The kill comes after one more save in each round, and the next round goes on from the files
    // the last one left.
    for (int round = 1; round <= 10; ++round) {
        const int before = PlayerSave().pityCounter;
        QuitWithProgress();
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        // The engine was shut down just before, so the child loads the record by itself from the
        // disk as a freshly started game would.
        const pid_t game = fork();
        if (game == 0) {
            MetaSaveManager::EnsureLoaded();
            do {
                ++PlayerSave().pityCounter;
            } while (SaveProgress() && write(pipeEnds[1], "s", 1) == 1);
            // Leaves without the exit handlers of the test program, which belong to the parent.
            _exit(1);
        }
        // The parent has to give up its own writing end, or read would never report the end of the
        // pipe after the child is gone.
        close(pipeEnds[1]);
        int saves = 0;
        // Goes on reading after the kill, as marks may still be waiting in the pipe and they count
        // too.
        for (char mark = 0; read(pipeEnds[0], &mark, 1) == 1;) {
            if (++saves == round) {
                kill(game, SIGKILL);
            }
        }
        close(pipeEnds[0]);
        // The child must be gone before the files are opened here.
        waitpid(game, nullptr, 0);

        MetaSaveManager::EnsureLoaded();
        // At least, not exactly: a last save may have finished without its mark. Taking round as
        // the minimum makes the test fail if the child stopped early by itself.
        EXPECT_GE(PlayerSave().pityCounter, before + Max(saves, round));
    }
    // The good copy would hide a torn main file, so the log has to show that it was never needed.
    EXPECT_FALSE(WasLogged("Encrypted load failed"));
}

TEST_F(MetaSaveManagerTest, AFailedWriteKeepsTheEarlierSaveAndPlayGoesOn) {
    AllowError("The save was not written");
    const std::string before = *ReadFile(file);
    // A directory under the temporary name keeps the store from writing there, so the save fails
    // before the real file is touched.
    std::filesystem::create_directory(file + ".tmp");
    Give("Gold", 5);
    EXPECT_FALSE(SaveProgress());
    EXPECT_TRUE(ReadFile(file) == before);

    std::filesystem::remove(file + ".tmp");
    // The gold given before the failed save was still in memory, so 100 + 5 reaches the disk now.
    EXPECT_TRUE(SaveProgress());
    Relaunch();
    EXPECT_EQ(Held("Gold"), 105);
}

TEST_F(MetaSaveManagerTest, SavingBeforeOrDuringTheLoadLosesNothingAndASecondLoadKeepsTheRecord) {
    Give("Diamond", 7);
    QuitWithProgress();
    MetaSaveManager& manager = MetaSaveManager::Ensure();
    // The load itself fills the wallet, so this listener asks for a save halfway through it. A
    // half-filled record written then would lose the diamonds.
    ResourceManager::Ensure().OnResourceUpdated.Add(*this, [] { SaveProgress(); });
    EXPECT_FALSE(manager.Save());

    Step(3);
    const PlayerSaveData* loaded = manager.SaveData();
    ASSERT_TRUE(loaded);
    PlayerSave().pityCounter = 9;
    // A second load must not replace the record: others hold its address, and the counter set
    // above has not been saved.
    manager.Run(manager.LoadOrCreateSaveAsync());
    Step(3);
    EXPECT_EQ(manager.SaveData(), loaded);
    EXPECT_EQ(loaded->pityCounter, 9);
    Relaunch();
    // The 20 of a new player and the 7 given at the start.
    EXPECT_EQ(Held("Diamond"), 27);
}

TEST_F(MetaSaveManagerTest, ALoginCountsOnceForEachLocalDay) {
    // The record was made at 12:00 UTC, which is 22:00 here.
    Clock::SetZone(TimeSpan::FromHours(10));
    const auto startUp = [this](double hoursLater) {
        Clock::Move(TimeSpan::FromHours(hoursLater));
        Relaunch();
        std::string calls;
        // Added after the relaunch, as these must sit on the new manager, and InvokeSaveLoad then
        // raises the notices.
        Manager().OnSaveLoaded.Add(*this, [&] { calls += "loaded "; });
        MetaSaveManager::OnDailyLogin.Add(*this, [&] { calls += "login "; });
        MetaSaveManager::OnPlacePendingChests.Add(*this, [&] { calls += "chests"; });
        Manager().InvokeSaveLoad();
        return std::string(calls);
    };
    EXPECT_EQ(startUp(1), "loaded chests");
    // The first start is at 23:00 of the same local day. This one is past local midnight, though
    // the day in UTC has not changed, and the last falls on the same local day again. Counting by
    // UTC would move the login from the second start to the third.
    EXPECT_EQ(startUp(2), "loaded login chests");
    EXPECT_EQ(startUp(20), "loaded chests");
}

TEST_F(MetaSaveManagerTest, LeavingSchedulesAnInvitationBackAndReturningCancelsIt) {
    const auto invitation = [] { return Services().Notifications().Find("return_notif"); };
    App().OnPause(true);
    EXPECT_TRUE(invitation());
    App().OnPause(false);
    EXPECT_FALSE(invitation());
    // Shutting down schedules it as well, without a pause before it.
    RestartEngine();
    EXPECT_EQ(invitation().value().dueUtc, Clock::UtcNow().AddDays(1));
}

TEST_F(MetaSaveManagerTest, ExperienceCrossesLevelsInOrderAndSaturates) {
    // The need grows with the level until it no longer fits an int, and stays at INT_MAX from
    // there.
    for (const auto& [level, needed] :
         {std::pair{1, 100}, {4, 173}, {6, 249}, {15, 1284}, {30, 19781}, {99, INT_MAX}}) {
        EXPECT_EQ(MetaSaveManager::GetXPThresholdForLevel(level), needed);
    }
    std::string heard;
    Manager().OnPlayerLevelUp.Add(*this, [&](int level) { heard += Format("{0} ", level); });
    Manager().OnXPChanged.Add(*this, [&](int held, int needed) { heard += Format("{0}/{1}", held, needed); });
    Manager().AddXP(400);
    // 400 - 36 = 364 were used up: 100 for level 1 and 264 for levels 2 and 3 together. Every
    // level is announced in turn, the experience once at the end.
    EXPECT_EQ(heard, "2 3 4 36/173");

    Relaunch();
    EXPECT_TRUE(PlayerSave().hasUnclaimedLevelUp);
    EXPECT_EQ(PlayerSave().lastUnclaimedLevel, 4);
    // Added to the 36 already held, this would overflow an int and turn negative.
    Manager().AddXP(INT_MAX);
    EXPECT_GT(Manager().GetCurrentLevel(), 80);
    EXPECT_GE(Manager().GetCurrentXP(), 0);
}

TEST_F(MetaSaveManagerTest, DeveloperToolsNeedTheDeveloperSwitch) {
    // Without the switch first, because the round with it ends by deleting the save that the other
    // round checks.
    for (const bool developer : {false, true}) {
        App().developer = developer;
        InputFeed::KeyChange(Key::L, true);
        InputFeed::KeyChange(Key::L, false);
        Step(3);
        Manager().DebugAddLevels(2);
        EXPECT_EQ(Manager().GetCurrentXP(), developer ? 30 : 0);
        EXPECT_EQ(Manager().GetCurrentLevel(), developer ? 3 : 1);

        Manager().Debug_SimulateOldSaveV1_2();
        Manager().Debug_SimulateStarMigration();
        // Read from the disk and not from memory, as the tools are meant to change the file
        // itself.
        EXPECT_EQ(SaveStore().Read(Encryption::Aes)->SaveVersion, developer ? "1.2" : "1.8");
        Manager().DeleteSaveDebug();
        EXPECT_EQ(SaveStore().Exists(), !developer);
    }
    Manager().PreviewMigrationMode = true;
    // The round before deleted the file, so a save that was written in preview mode would show up
    // here.
    EXPECT_FALSE(SaveProgress());
    EXPECT_FALSE(MayExist(file));
}

TEST_F(MetaSaveManagerTest, AnOlderFileThatIsAbsentOrMalformedReadsAsDefaults) {
    EXPECT_EQ(SaveManager::LoadData().maxHeroSelections, 1);
    // Reading the defaults must not create the file.
    EXPECT_FALSE(MayExist(DataPath("save.json")));
    SaveManager::SaveData({.maxHeroSelections = 2, .heroPurchased = {false, true}});
    EXPECT_EQ(SaveManager::LoadData().heroPurchased, (std::vector{false, true}));
    // The object is never closed, so the 3 is not taken over even though it could be read.
    WriteDataFile("save.json", R"({"maxHeroSelections": 3,)");
    EXPECT_EQ(SaveManager::LoadData().maxHeroSelections, 1);
    SaveManager::ClearData();
    EXPECT_FALSE(MayExist(DataPath("save.json")));
}

} // namespace
} // namespace orsk
