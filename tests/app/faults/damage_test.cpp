// Files that are well formed but wrong, which a byte-wise fuzzer seldom makes, and never takes as far as the screens.

#include "app/asset_types.h"
#include "app/content_folder.h"
#include "core/save/meta_save_manager.h"
#include "core/save/migration_manager.h"
#include "core/save/save_settings.h"
#include "core/save/save_store.h"
#include "engine/data/files.h"
#include "engine/math/random.h"
#include "engine/text/strings.h"
#include "menu/chests/chest_manager.h"
#include "services/storage/crypto.h"
#include "support/session_test.h"
#include "support/strict_permissions.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace orsk {
namespace {

using Json = nlohmann::ordered_json;

/// Changes one value at any depth, keeping its type, or takes it out. Says what it did.
std::string Damage(Json& value, RandomStream& random) {
    constexpr std::array<std::int64_t, 9> numbers{0, -1, 1, 2, 40, 1000, -1000, INT32_MAX, INT32_MIN};
    if (value.is_structured() && !value.empty() && random.Chance(0.95f)) {
        // Larger parts have more that can go wrong.
        const auto weight = [](const Json& part) { return std::sqrt(float(part.dump().size())); };
        const Json* picked = random.PickWeighted(value, weight);
        const auto index = std::distance(
            value.begin(), std::find_if(value.begin(), value.end(), [&](const Json& part) { return &part == picked; }));
        const auto child = std::next(value.begin(), index);
        const std::string key = '/' + (value.is_object() ? child.key() : ToText(index));
        if (random.Chance(0.05f)) {
            value.erase(child);
            return key + " is gone";
        }
        return key + Damage(*child, random);
    }
    if (value.is_array() && !value.empty() && random.Chance(0.5f)) {
        value.insert(value.end(), 9, Json(value.back()));
        return " has grown";
    }
    if (value.is_number()) {
        value = random.Pick(numbers);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string() && random.Chance(0.5f)) {
        value = "Stranger";
    } else {
        value.clear();
    }
    return " = " + value.dump();
}

/// Where a long run starts, so that it can be resumed at the round that failed.
int FirstRound() { return Max(GTEST_FLAG_GET(random_seed), 1); }

using DamagedSaveTest = SessionTest;

TEST_F(DamagedSaveTest, TheGameLaunchesAndPlays) {
    Start();
    Do("career middle\n monkey 100\n find home");
    const Json sound = Json::parse(ToJson(PlayerSave()));
    for (int round = FirstRound(); round < FirstRound() + Rounds(3); ++round) {
        RandomStream random(round);
        Json record = sound;
        std::string damage = Format("round {0}:", round);
        for (int count = 0; count < 20; ++count) {
            Json damaged = record;
            const std::string change = Damage(damaged, random);
            // An unreadable record is only set aside. A value that cannot be read takes its default, as in the game.
            std::vector<std::string> passedOver;
            if (FromJson<PlayerSaveData>(damaged.dump(), nullptr, &passedOver)) {
                record = damaged;
                damage += ' ' + change;
            }
        }
        std::puts(damage.c_str());
        std::fflush(stdout);
        session.reset();
        folder.Write(std::string(SaveStore::SaveFileName), Json{{SaveStore::SaveKey, record}}.dump());
        Start(round);
        // The game may well complain of such a record.
        session->AllowError("");
        Do("wait 3\n monkey 200\n find home");
    }
}

/// A record that damage, an earlier version or a later one has left, and what the game must make of it.
struct OddRecord {
    const char* what;
    /// A newcomer's record, else a player's in the middle of the campaign.
    bool newcomer;
    std::function<void(Json&)> change;
    /// Given the record as it was written and as the game holds it after a launch.
    std::function<void(const Json& written, const Json& held)> check;
    /// Written as the game writes it, not in the plain form of an earlier build.
    bool encrypted = false;
    /// What the player sees first; by default, the home screen or the tutorial's level.
    const char* arrival = nullptr;
    /// Launches on which every save is refused, as on a full disk, before the saves are let through.
    int refusedLaunches = 0;
    /// The record is only in the last good copy, behind a save file that cannot be read at all.
    bool inSpare = false;
    /// Files that the first launch may not open, as after a run by another user: the save, or it and its last good
    /// copy, which holds the record too. The launches after it may.
    std::vector<std::string> shut;
    /// Where the save file leads as a link, to no file that any launch could read: the record is only in the last
    /// good copy.
    const char* linkedTo = nullptr;
};

/// The collection and loadout as stored, which a player who is no newcomer keeps whatever the tutorial's flags say;
/// and the tutorial behind, as its lessons want the new player's kit, which such a collection lacks.
void ExpectCollectionAsStored(const Json& written, const Json& held) {
    for (const char* key : {"towerInstances", "equippedTowerInstanceIDs", "spellInstances", "equippedSpellInstanceID",
                            "equippedHeroID"}) {
        EXPECT_EQ(held[key], written[key]) << key;
    }
    EXPECT_TRUE(held["tutorialInGameCompleted"] && held["tutorialMetaCompleted"]);
}

/// The player's own progress, which no launch may trade for a new player's.
void ExpectProgressAsStored(const Json& written, const Json& held) {
    for (const char* key : {"cloudUserId", "playerName", "levelStars", "unlockedLevelsByDifficulty", "resources",
                            "equippedTowerInstanceIDs"}) {
        EXPECT_EQ(held[key], written[key]) << key;
    }
    for (const auto& [id, tower] : written["towerInstances"].items()) {
        EXPECT_TRUE(held["towerInstances"].contains(id)) << id;
    }
}

/// A rarity that this version does not know, which is read as Common.
void MakeATowerMythic(Json& record) { record["towerInstances"].begin()->at("Rarity") = "Mythic"; }

/// Takes the tower out of the loadout's first slot, which the new player's kit would fill again.
void TakeFirstTower(Json& record) {
    record["towerInstances"].erase(record["equippedTowerInstanceIDs"][0].get<std::string>());
    record["equippedTowerInstanceIDs"][0] = "";
    record["tutorialInGameCompleted"] = record["tutorialMetaCompleted"] = false;
}

TEST_F(DamagedSaveTest, DamagedAndNewerRecordsKeepTheirProgress) {
    const std::string file = folder.Path() + '/' + std::string(SaveStore::SaveFileName);
    const auto filesAside = [&] {
        std::vector<std::string> aside = ListFiles(folder.Path());
        std::erase_if(aside, [](const std::string& name) { return !Contains(name, ".bad-"); });
        return aside;
    };
    // The save's files, each with a digest of its bytes, which reads better than the bytes in a failure.
    const auto saveFiles = [&] {
        std::vector<std::pair<std::string, std::size_t>> files;
        for (const std::string& name : ListFiles(folder.Path())) {
            if (name.starts_with(SaveStore::SaveFileName)) {
                files.emplace_back(name, std::hash<std::optional<std::string>>()(ReadFile(folder.Path() + '/' + name)));
            }
        }
        return files;
    };
    const OddRecord table[] = {
        {"an enumerator that this version does not know", false,
         [](Json& record) {
             record["selectedDifficulty"] = "Mythic";
             record["towerInstances"].begin()->at("Rarity") = "Mythic";
         },
         [&](const Json& written, const Json& held) {
             EXPECT_EQ(held["playerName"], "Sigrid");
             EXPECT_EQ(held["levelStars"], written["levelStars"]);
             EXPECT_EQ(held["selectedDifficulty"], "Normal");
             EXPECT_EQ(held["towerInstances"].begin()->at("Rarity"), "Common");
             EXPECT_EQ(held["towerInstances"].size(), written["towerInstances"].size());
             const std::string kept = Json{{SaveStore::SaveKey, written}}.dump();
             EXPECT_EQ(ReadFile(file + ".bad-1"), kept) << "kept aside";
         }},
        {.what = "a later version",
         .newcomer = false,
         .change = [](Json& record) { record["SaveVersion"] = "1.9"; },
         .check =
             [&](const Json&, const Json& held) {
                 EXPECT_EQ(held["SaveVersion"], "1.9");
                 EXPECT_EQ(held["playerName"], "Sigrid");
             },
         .encrypted = true,
         .arrival = "until visible \"saved by a newer version of Orskaldia\"\n wait 3\n expect gone Day_1"},
        {.what = "a later version's newcomer, who is not sent into a tutorial that nothing would save",
         .newcomer = true,
         .change = [](Json& record) { record["SaveVersion"] = "1.9"; },
         .check = [](const Json&, const Json& held) { EXPECT_EQ(held["SaveVersion"], "1.9"); },
         .encrypted = true,
         .arrival = "until visible \"saved by a newer version of Orskaldia\""},
        {"a later version with values that this one cannot read", false,
         [](Json& record) {
             record["SaveVersion"] = "2.0";
             record["playerSegment"] = "Patron";
         },
         [](const Json&, const Json& held) {
             EXPECT_EQ(held["SaveVersion"], "2.0");
             EXPECT_EQ(held["playerName"], "Sigrid");
         }},
        {"a chest of a kind that this version does not know", false,
         [](Json& record) {
             record["chestSlots"][0] = {
                 {"chestID", "StormChest"}, {"state", "Unlocking"}, {"startTicks", 1}, {"remainingTime", 50}};
             record["chestSlots"][1] = {{"chestID", "BronzeChest"}, {"state", "Locked"}};
         },
         [](const Json& written, const Json& held) {
             EXPECT_EQ(held["chestSlots"][0], written["chestSlots"][0]);
             ChestManager::Instance()->TryStartUnlock(1);
             EXPECT_EQ(PlayerSave().chestSlots[1].state, ChestState::Unlocking) << "nothing waits behind it";
             SaveProgress();
         }},
        {.what = "an earlier version without the tutorial's flags",
         .newcomer = true,
         .change =
             [](Json& record) {
                 TakeFirstTower(record);
                 record["SaveVersion"] = "1.7";
                 record.erase("tutorialInGameCompleted");
                 record.erase("tutorialMetaCompleted");
                 record["unlockedLevelIds"] = {"1"};
             },
         .check = ExpectCollectionAsStored,
         .arrival = "find home"},
        {.what = "stars, with the tutorial's flags unset, which tell that the tutorial is behind",
         .newcomer = true,
         .change =
             [](Json& record) {
                 TakeFirstTower(record);
                 record["levelStars"] = {{"2", {{"Hard", 1}}}};
             },
         .check = ExpectCollectionAsStored,
         .arrival = "find home"},
        {"a player's record that lost its stars, a tower of the new player's kit and the tutorial's flags", false,
         [](Json& record) {
             TakeFirstTower(record);
             record.erase("levelStars");
         },
         ExpectCollectionAsStored},
        {.what = "a player level above 1",
         .newcomer = true,
         .change =
             [](Json& record) {
                 TakeFirstTower(record);
                 record["playerLevel"] = 2;
             },
         .check = ExpectCollectionAsStored,
         .arrival = "find home"},
        {.what = "a second copy of a tower",
         .newcomer = true,
         .change =
             [](Json& record) {
                 TakeFirstTower(record);
                 Json& towers = record["towerInstances"];
                 towers["Copy"] = towers.begin().value();
                 towers["Copy"]["InstanceID"] = "Copy";
             },
         .check = ExpectCollectionAsStored,
         .arrival = "find home"},
        {.what = "a value that this version cannot read, on a disk that refuses saves for three launches",
         .newcomer = false,
         .change = MakeATowerMythic,
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .refusedLaunches = 3},
        {.what = "a value that this version cannot read in the last good copy, behind a save file that cannot be "
                 "read, on a disk that refuses saves for three launches",
         .newcomer = false,
         .change = MakeATowerMythic,
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .refusedLaunches = 3,
         .inSpare = true},
        {"a version written as a number, which runs every step again", false,
         [](Json& record) { record["SaveVersion"] = 1.8; },
         [](const Json& written, const Json& held) {
             ExpectCollectionAsStored(written, held);
             EXPECT_EQ(held["towers"], written["towers"]);
             EXPECT_EQ(held["spells"], written["spells"]);
         }},
        {.what = "a save and its last good copy that the game may not open, as after a run by another user",
         .newcomer = false,
         .change = [](Json&) {},
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .shut = {std::string(SaveStore::SaveFileName), std::string(SaveStore::SaveFileName) + ".good"}},
        {.what = "a save that the game may not open, with a last good copy that it may",
         .newcomer = false,
         .change = [](Json&) {},
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .shut = {std::string(SaveStore::SaveFileName)}},
        {.what = "a save file that is a link to a file that is gone",
         .newcomer = false,
         .change = [](Json&) {},
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .linkedTo = "SaveFile.gsv.gone"},
        {.what = "a save file that is a link to itself",
         .newcomer = false,
         .change = [](Json&) {},
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .linkedTo = "SaveFile.gsv"},
        {.what = "a save file that is a link through a file",
         .newcomer = false,
         .change = [](Json&) {},
         .check = ExpectProgressAsStored,
         .encrypted = true,
         .linkedTo = "SaveFile.gsv.good/x"},
    };
    // A newcomer is sent into the tutorial's level.
    const auto arrive = [&](bool newcomer) { Do(newcomer ? "until scene Level_Tutorial" : "find home"); };
    const auto land = [&](const OddRecord& row) { row.arrival ? Do(row.arrival) : arrive(row.newcomer); };
    Start();
    arrive(true);
    const Json newcomer = Json::parse(ToJson(PlayerSave()));
    Do("career middle\n find home");
    const Json player = Json::parse(ToJson(PlayerSave()));
    const std::string password = Assets::Get<SaveSettings>("SaveSettings").Password();
    for (const OddRecord& row : table) {
        SCOPED_TRACE(row.what);
        session.reset();
        for (const auto& left : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(left);
        }
        Json record = row.newcomer ? newcomer : player;
        row.change(record);
        const std::string text = Json{{SaveStore::SaveKey, record}}.dump();
        const std::string written = row.encrypted ? *Cipher(password).Seal(text) : text;
        if (row.inSpare) {
            folder.Write(std::string(SaveStore::SaveFileName), written.substr(0, written.size() / 2));
        }
        folder.Write(std::string(SaveStore::SaveFileName) + (row.inSpare || row.linkedTo ? ".good" : ""), written);
        if (row.linkedTo) {
            std::filesystem::create_symlink(row.linkedTo, file);
        }
        if (!row.shut.empty()) {
            folder.Write(std::string(SaveStore::SaveFileName) + ".good", written);
        }
        const std::optional<std::string> bytes = ReadFile(file);
        // A row that goes wrong is reported, and the next one still runs.
        try {
            if (!row.shut.empty()) {
                const auto before = saveFiles();
                const auto setModes = [&](std::filesystem::perms modes) {
                    for (const std::string& name : row.shut) {
                        std::filesystem::permissions(folder.Path() + '/' + name, modes);
                    }
                };
                setModes(std::filesystem::perms::none);
                {
                    const StrictPermissions strict;
                    ASSERT_FALSE(ReadFile(file)) << "this thread, which runs the game, may not open the file";
                    Start();
                    session->AllowError("cannot read " + file + ": Permission denied");
                    // The player is told, and is not sent into a tutorial that nothing would save. With no record
                    // that it may read, the game plays a new player's.
                    Do("until visible \"not allowed to read its save file\"\n wait 3\n expect scene MainMenu\n"
                       " expect gone Day_1");
                    const bool spareShut = row.shut.size() > 1;
                    const Json held = Json::parse(ToJson(PlayerSave()));
                    if (spareShut) {
                        EXPECT_NE(held["playerName"], record["playerName"]);
                    } else {
                        row.check(record, held);
                    }
                    Do("give Gold 5");
                    EXPECT_EQ(session->ErrorCount(), 1) << "the one allowed, which names the file and the reason";
                    // The monkey's relaunches meet the same file, and each says so once more.
                    Do("monkey 100\n find home");
                    session->Quit();
                }
                setModes(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
                EXPECT_EQ(saveFiles(), before) << "nothing is written or moved";
            }
            if (row.refusedLaunches > 0) {
                // The game writes beside the file and renames; a folder there stands in for a full disk.
                std::filesystem::create_directory(file + ".tmp");
            }
            Start();
            if (row.refusedLaunches > 0) {
                session->AllowError("The save was not written");
            }
            land(row);
            row.check(record, Json::parse(ToJson(PlayerSave())));
            if (row.linkedTo) {
                EXPECT_EQ(std::filesystem::read_symlink(file + ".bad-1"), row.linkedTo)
                    << "the link itself, kept aside";
                const Result<PlayerSaveData> saved =
                    SaveFile(file, password).Load<PlayerSaveData>(SaveStore::SaveKey, Encryption::Aes);
                EXPECT_TRUE(saved) << "saved in the link's place";
                if (saved) {
                    row.check(record, Json::parse(ToJson(*saved)));
                }
            }
            if (row.refusedLaunches > 0) {
                const std::vector<std::string> aside = filesAside();
                for (int launch = 1; launch < row.refusedLaunches; ++launch) {
                    Do("relaunch");
                    land(row);
                    row.check(record, Json::parse(ToJson(PlayerSave())));
                }
                EXPECT_EQ(filesAside(), aside) << "one copy of the same bytes is enough";
                const std::string copy = file + (row.inSpare ? ".good" : "") + ".bad-1";
                EXPECT_EQ(ReadFile(copy), written) << "kept aside";
                std::filesystem::remove(file + ".tmp");
                Do("relaunch");
                land(row);
                row.check(record, Json::parse(ToJson(PlayerSave())));
                std::vector<std::string> passedOver;
                EXPECT_TRUE(
                    SaveFile(file, password).Load<PlayerSaveData>(SaveStore::SaveKey, Encryption::Aes, &passedOver) &&
                    passedOver.empty())
                    << "saved once the disk has room";
            }
            if (record["SaveVersion"].is_string() &&
                MigrationManager::IsNewer(record["SaveVersion"].get<std::string>())) {
                Do("give Gold 5\n monkey 100\n relaunch");
                land(row);
                EXPECT_EQ(ReadFile(file), bytes) << "a later version's file is left as it is";
                EXPECT_EQ(PlayerSave().SaveVersion, record["SaveVersion"].get<std::string>());
                EXPECT_TRUE(filesAside().empty());
            } else {
                Do("relaunch");
                land(row);
                row.check(record, Json::parse(ToJson(PlayerSave())));
            }
        } catch (const driver::Stuck& stuck) {
            ADD_FAILURE() << stuck.what();
        }
    }
}

class DamagedContentTest : public testing::Test {
protected:
    DamagedContentTest() {
        std::filesystem::copy(ContentFolder() + '/', copy.Path(), std::filesystem::copy_options::recursive);
    }

    std::string Problems() const {
        const Engine engine(1);
        return Join(LoadContent(copy.Path(), GameAssetTypes()), "\n");
    }

    const TemporaryFolder copy;
};

TEST_F(DamagedContentTest, WhatTheCodeAsksForByNameIsMissed) {
    std::filesystem::remove(copy.Path() + "/theme.json");
    EXPECT_TRUE(Contains(Problems(), "the game needs a Theme"));
}

TEST_F(DamagedContentTest, TheLoaderReportsOrAccepts) {
    std::vector<std::string> files = ListFiles(copy.Path());
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    for (int round = FirstRound(); round < FirstRound() + Rounds(5); ++round) {
        RandomStream random(round);
        const std::string& file = random.Pick(files);
        const std::string sound = *ReadFile(copy.Path() + '/' + file);
        Json fields = Json::parse(sound, nullptr, true, true);
        std::printf("round %d: %s%s\n", round, file.c_str(), Damage(fields, random).c_str());
        std::fflush(stdout);
        copy.Write(file, fields.dump());
        Problems();
        copy.Write(file, sound);
    }
}

} // namespace
} // namespace orsk
