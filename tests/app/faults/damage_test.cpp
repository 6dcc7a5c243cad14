// Files that are well formed but wrong, which a byte-wise fuzzer seldom makes, and never takes as far as the screens.

#include "app/asset_types.h"
#include "app/content_folder.h"
#include "core/save/meta_save_manager.h"
#include "core/save/save_store.h"
#include "engine/data/files.h"
#include "engine/math/random.h"
#include "engine/text/strings.h"
#include "support/session_test.h"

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
            // An unreadable record is only set aside.
            if (FromJson<PlayerSaveData>(damaged.dump())) {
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
