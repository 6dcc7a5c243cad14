/*
 * Lays out short texts and checks lines, positions, font size and colours through the placed
 * characters. Laid gives a roomy box unless a test passes a tight one. WidthOf measures a phrase,
 * so that wrapping can be tested without knowing the widths in the font.
 */
#include "engine/draw/font.h"
#include "engine/draw/text_layout.h"

#include <gtest/gtest.h>

namespace orsk {
namespace {

TextLayout Laid(std::string_view text, const TextFormat& format = {}, Vec2 box = {1000, 1000}) {
    TextLayout layout;
    layout.Set(text, format, box);
    return layout;
}

float WidthOf(std::string_view text) { return TextLayout::Measure(text, {}).x; }

TEST(TextLayout, WrapsBetweenWordsAndInsideOnlyAWordThatIsTooLong) {
    const TextLayout words = Laid("hold the gate", {.align = TextAlign::Left}, {WidthOf("hold the"), 500});
    EXPECT_EQ(words.LineCount(), 2);
    // Character 9 is the g of gate: it starts the second line, which lies lower because y grows
    // upward.
    EXPECT_EQ(words.Characters()[9].origin.x, 0);
    EXPECT_LT(words.Characters()[9].origin.y, words.Characters()[7].origin.y);

    // With no width at all, each of the four letters gets a line of its own.
    EXPECT_EQ(Laid("gate", {}, {0, 0}).LineCount(), 4);
    EXPECT_EQ(Laid("one\n\nthree", {.wrap = false}, {0, 0}).LineCount(), 3);
}

TEST(TextLayout, AlignsWithinItsBox) {
    EXPECT_NEAR(Laid("gate", {.align = TextAlign::Right}).End().x, 1000, 0.01f);
    EXPECT_NEAR(Laid("gate").Characters()[0].origin.x, 500 - WidthOf("gate") / 2, 0.01f);
    EXPECT_GT(Laid("gate", {.anchor = TextAnchor::Top}).End().y, 950);
    EXPECT_LT(Laid("gate", {.anchor = TextAnchor::Bottom}).End().y, 32);
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndMay) {
    const TextFormat format{.size = 40, .minSize = 20};
    const Vec2 full = TextLayout::Measure("Legendary", format);
    EXPECT_EQ(Laid("Legendary", format, full).FontSize(), 40);

    // Three quarters of the width asks for about 40 * 0.75 = 30, which is above minSize, so the
    // word shrinks and is not broken.
    const TextLayout narrow = Laid("Legendary", format, {full.x * 0.75f, 500});
    EXPECT_EQ(narrow.LineCount(), 1);
    EXPECT_NEAR(narrow.FontSize(), 29, 1);
    EXPECT_EQ(Laid("Legendary", format, {1, 1}).FontSize(), 20);
}

TEST(TextLayout, ColourTagsNestAndAnythingElseIsShown) {
    const TextLayout layout = Laid("<color=red>a<color=#00FF00>b</color>c</color>d");
    ASSERT_EQ(layout.Characters().size(), 4u);
    EXPECT_EQ(layout.Characters()[1].color, Color::Green);
    EXPECT_EQ(layout.Characters()[2].color, Color::Red);
    EXPECT_FALSE(layout.Characters()[3].color);

    // Tags that are understood vanish even without a partner, while an unknown colour or an
    // unclosed tag stays as text.
    EXPECT_EQ(TextLayout::WithoutTags("</color><b>1 < 2</b> <color=nope> <color"), "1 < 2 <color=nope> <color");
    EXPECT_EQ(Laid("<color=red>", {.literal = true}).Characters().size(), 11u);
}

TEST(TextLayout, EveryCharacterHasAShape) {
    ASSERT_FALSE(Font::Problem());
    // The last byte cannot occur in UTF-8, yet it counts as a character and gets a shape.
    const TextLayout layout = Laid("ğ✓∞𐍈\xFF");
    ASSERT_EQ(layout.Characters().size(), 5u);
    for (const PlacedCharacter& placed : layout.Characters()) {
        EXPECT_GT(placed.advance, 0);
        EXPECT_GT(Font::Field(placed.character).bounds.Width(), 2 * GlyphField::Reach + 0.1f);
    }
}

} // namespace
} // namespace orsk
