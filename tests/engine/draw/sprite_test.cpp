/*
 * Loads sprites from SVG and JSON files in a folder of test data, then checks either the finished
 * sprite or the text of the problems.
 */
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class SpriteTest : public EngineTest {
protected:
    std::string Load(const std::string& folder, const std::string& file, std::string_view text) {
        WriteDataFile(folder + '/' + file, text);
        AssetTypes types;
        RegisterSpriteAssets(types);
        return Join(LoadContent(dataDir + '/' + folder, types), "\n");
    }
};

TEST_F(SpriteTest, AFileIsNamedByItsStemAndDescribedByItsRoot) {
    // The > inside the comment must not end a tag, and 400 by 100 gives the aspect of 4.
    EXPECT_EQ(Load("content", "icons/band.svg",
                   R"(<svg viewBox="0 0 400 100" color="#FF0000" data-border="90 10"><!-- a > b --></svg>)"),
              "");
    // The name leaves out both the icons folder and the extension.
    const Sprite& band = Sprite::Named("band");
    EXPECT_EQ(band.Aspect(), 4);
    EXPECT_EQ(band.border, (Vec2{90, 10}));
    EXPECT_EQ(band.color, Color::Red);
}

TEST_F(SpriteTest, WhatCouldNotBeDrawnIsAContentError) {
    const struct {
        const char* file;
        const char* text;
        // A part of the expected report, not the whole of it.
        const char* problem;
    } cases[] = {
        {"a.svg", "", "viewBox"},
        {"a.svg", R"(<svg viewBox="0 0 9 9"><g></svg>)", "does not close"},
        {"a.svg", R"(<svg viewBox="0 0 9 9"><path d="M0 0/></svg>)", "malformed"},
        {"a.svg", R"(<svg viewBox="0 0 9 9"><text>hi</text></svg>)", "<text> cannot be drawn"},
        {"a.json", R"({"a": {"$type": "Sprite"}})", "either layers or a model"},
        {"a.json", R"({"a": {"$type": "Sprite", "model": "nobody"}})", "nobody"},
        {"a.json", R"({"a": {"$type": "Sprite", "layers": ["a", "a"]}})", "layer of itself"},
    };
    int number = 0;
    for (const auto& [file, text, problem] : cases) {
        // Each case uses the name a, so the engine starts anew and the files go to a numbered
        // folder; in a shared one, an earlier a.svg could be loaded along with a.json.
        RestartEngine();
        EXPECT_PRED2(Contains, Load(ToText(++number), file, text), problem);
    }
}

} // namespace
} // namespace orsk
