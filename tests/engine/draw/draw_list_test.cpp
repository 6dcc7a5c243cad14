/*
 * Checks what a DrawList keeps: the number of its items, their clips and the characters of its
 * text show which draw calls were dropped.
 */
#include "engine/draw/draw_list.h"

#include <gtest/gtest.h>

namespace orsk {
namespace {

TEST(DrawList, OnlyAnOpaqueBoxOverTheWholeWindowDropsWhatLiesUnderIt) {
    const Rect window{{0, 0}, {200, 100}};
    DrawList frame;
    frame.Reset(window.max);
    // Six boxes that must not clear the list: too small, one unit too narrow, clear at the bottom,
    // rounded, clipped, and half transparent through the tint.
    frame.AddBox({{10, 10}, {20, 20}}, {});
    frame.AddBox({{0, 0}, {199, 100}}, {});
    frame.AddBox(window, {.bottom = Color::Clear});
    frame.AddBox(window, {.radius = 8});
    frame.PushClip({{0, 0}, {50, 50}});
    frame.AddBox(window, {});
    frame.PopClip();
    frame.tint.a = 0.5f;
    frame.AddBox(window, {});
    EXPECT_EQ(Count(frame.Items()), 6);

    frame.tint.a = 1;
    frame.AddBox(window, {});
    EXPECT_EQ(Count(frame.Items()), 1);
}

TEST(DrawList, NestedClipsOverlapAndWhatCannotBeSeenIsLeftOut) {
    DrawList list;
    list.Reset({200, 200});
    list.transform = Affine::Place({}, 0, {2, 2});
    list.PushClip({{0, 0}, {50, 50}});
    // Scaled by 2, the clips become 0 to 100 and 50 to 150 and overlap from 50 to 100. The second
    // box below covers 120 to 140, so it is left out.
    list.PushClip({{25, 25}, {75, 75}});
    list.AddBox({{0, 0}, {100, 100}}, {});
    list.AddBox({{60, 60}, {70, 70}}, {});
    list.PopClip();
    list.PopClip();
    list.AddBox({{0, 0}, {Infinity, 10}}, {});
    list.transform = Affine::Place({}, 0, {0, 1});
    list.AddBox({{0, 0}, {10, 10}}, {});

    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].clip, (Rect{{50, 50}, {100, 100}}));
}

TEST(DrawList, ATypewriterShowsCharactersInTheirFinalPlaces) {
    TextLayout layout;
    layout.Set("to arms", {}, {200, 200});
    DrawList list;
    list.Reset({200, 200});
    list.AddText({}, layout, {.visibleCharacters = 0});
    // Four characters are "to a", of which the space draws nothing, so three are left and the last
    // is layout character 3.
    list.AddText({}, layout, {.visibleCharacters = 4});

    ASSERT_EQ(list.Items().size(), 1u);
    const auto shown = list.Characters(std::get<DrawList::TextItem>(list.Items()[0].what));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back().origin, layout.Characters()[3].origin);
}

} // namespace
} // namespace orsk
