/*
 * Writes small JSON files and loads them as Totem assets, then compares the joined list of
 * problems and the assets that result. The JSON tests further down do without files and send a
 * Record through ToJson and FromJson. A strict read gives no value when the text does not fit,
 * while the lenient form keeps what it can and lists the rest.
 */
#include "engine/data/content.h"
#include "engine/data/json.h"
#include "engine/math/color.h"
#include "engine/time/date_time.h"
#include "support/engine_test.h"

#include <filesystem>

namespace orsk {
namespace {

enum class Mood { Calm, Fierce };

struct Totem final : Asset {
    float radius = 1;
    Mood mood = Mood::Calm;
    Color color;
    Ref<const Totem> next;

    // Require turns a missing radius into a reported problem, as for B below; the other fields may
    // be left out.
    void Fields(Archive& a) override { a.Require("radius", radius)("mood", mood)("color", color)("next", next); }
    void Check(Problems& problems) const override { problems.Require(radius > 0, "radius must be above 0"); }
};

class ContentLoadingTest : public EngineTest {
protected:
    std::string Load(std::string_view json) {
        WriteDataFile("content/totems.json", json);
        return LoadWritten();
    }
    std::string LoadWritten() {
        AssetTypes types;
        types.Add<Totem>();
        return Join(LoadContent(dataDir + "/content", types), "\n");
    }
};

TEST_F(ContentLoadingTest, ReferencesNeedNoOrderAndAssetsMayInheritOrStandInline) {
    // Small points ahead to Great, while Great inherits from Small, so neither order of reading
    // would do by itself. Great takes radius 2 and Fierce from Small and replaces next alone.
    ASSERT_EQ(Load(R"({"$type": "Totem", // a comment
        "Small": {"radius": 2, "mood": "Fierce", "next": "Great"},
        "Great": {"$like": "Small", "next": null},
        "Odd": {"radius": 1, "next": {"$type": "Totem", "radius": 9}}})"),
              "");
    const Totem& great = Assets::Get<Totem>("Great");
    EXPECT_EQ(Assets::Get<Totem>("Small").next, &great);
    EXPECT_EQ(great.mood, Mood::Fierce);
    EXPECT_FALSE(great.next);
    EXPECT_EQ(Assets::Get<Totem>("Odd").next->radius, 9);
}

TEST_F(ContentLoadingTest, EveryFaultIsReportedAtOnceWithFileAndKey) {
    // A has five faults and three more assets follow it, so the report must go on past each fault.
    const std::string report = Load(R"({"$type": "Totem",
        "A": {"radius": "wide", "raduis": 1, "mood": "Sad", "color": "#12", "next": "Z"},
        "B": {}, "C": {"$type": "Statue"}, "D": {"radius": 1, "radius": 2}})");
    for (const char* line : {"totems.json: A: radius: expected a number", "A: unknown key 'raduis'",
                             "A: mood: expected one of Calm, Fierce", "A: color: '#12' is not a colour",
                             "A: next: no asset of the right type is named 'Z'", "B: 'radius' is required",
                             "C: unknown $type 'Statue'", "'radius' appears twice"}) {
        EXPECT_TRUE(Contains(report, line)) << line << " is not in:\n" << report;
    }
}

TEST_F(ContentLoadingTest, AFileFarLargerThanAnyOfTheContentIsNotRead) {
    // Sparse, so that it costs no disk.
    std::filesystem::resize_file(WriteDataFile("content/totems.json", ""), (std::uintmax_t{16} << 20) + 1);
    // 16 << 20 is 16777216, so the file is a single byte over the limit.
    EXPECT_EQ(LoadWritten(), "totems.json: holds more than 16777216 bytes");
}

TEST_F(ContentLoadingTest, ChecksRunOnceAllIsRead) {
    EXPECT_EQ(Load(R"({"A": {"$type": "Totem", "radius": 0}})"), "totems.json: A: radius must be above 0");
}

struct Record {
    std::string name;
    float real = 0;
    DateTime when;
    // Three by default, so that reading back a list of one shows whether it replaces the default
    // or adds to it.
    std::vector<std::string> slots{"", "", ""};
    OrderedMap<std::string, int> amounts;
    OrderedMap<int, int> counts;

    void Fields(Archive& a) {
        a("name", name)("real", real)("when", when)("slots", slots)("amounts", amounts)("counts", counts);
    }
};

TEST(JsonTest, WhateverIsWrittenReadsBack) {
    // A fraction without an exact binary form, a value for which JSON has no number, one close to
    // the largest float, and one too small for a normal float.
    for (const float real : {0.1f, -Infinity, 3e38f, 1e-42f}) {
        const Record written{
            "\"İş\\\n\x01 🐻", real, DateTime(DateTime::MaxTicks), {"one"}, {{"z", 1}, {"", 2}, {"a", 3}}};
        const Record read = FromJson<Record>(ToJson(written, JsonStyle::Indented)).value();
        EXPECT_EQ(read.name, written.name);
        EXPECT_EQ(read.real, real);
        EXPECT_EQ(read.when, written.when);
        EXPECT_EQ(read.slots, written.slots);
        EXPECT_EQ(read.amounts, written.amounts);
    }
    // C4 opens a two-byte UTF-8 sequence whose second byte is absent, so the replacement character
    // comes back for it.
    EXPECT_EQ(FromJson<Record>(ToJson(Record{"cut \xC4"})).value().name, "cut \uFFFD");
}

TEST(JsonTest, AbsentFieldsKeepDefaultsButBadTextNeverReadsAsADefault) {
    EXPECT_EQ(FromJson<Record>(R"({"later": 1, "name": null})").value().slots.size(), 3u);
    // The last text opens 100,000 nested lists, which must end in a failed read and not in an
    // exhausted stack.
    for (const std::string& text : {std::string(), std::string("null"), std::string("[]"), std::string("{\"name\":"),
                                    std::string("{\"slots\": 3}"), std::string(100'000, '[')}) {
        EXPECT_FALSE(FromJson<Record>(text)) << text.substr(0, 20);
    }
}

TEST(JsonTest, ALenientReadPassesOverWhatItCannotReadAndSaysWhere) {
    std::vector<std::string> passedOver;
    const std::optional<Record> read = FromJson<Record>(
        R"({"name": 5, "real": 2, "slots": 3, "amounts": {"a": "many", "b": 1}, "counts": {"x": 1, "2": 3}})", nullptr,
        &passedOver);
    ASSERT_TRUE(read);
    // The 3 is the number of default slots, not the 3 in the text. Entries that can be read, such
    // as b and 2, stay although their neighbours are passed over.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", read->name, read->real, read->slots.size(), read->amounts.ValueOr("b"),
                     ToJson(read->counts)),
              " 2 3 1 {\"2\":3}");
    EXPECT_EQ(Join(passedOver, "; "), "name: expected a text; slots: expected a list; amounts.a: expected a whole "
                                      "number; counts: 'x' is not a key here");
    for (const std::string& text : {std::string("null"), std::string("[]"), std::string("{\"name\":")}) {
        EXPECT_FALSE(FromJson<Record>(text, nullptr, &passedOver)) << "text that is no record: " << text;
    }
}

} // namespace
} // namespace orsk
