/*
 * Draws lists of boxes, sprites and text into an offscreen window and reads single pixels back to
 * see what ended on top. The fixture opens a 100 by 100 window and starts the list with a black
 * box, so a pixel that nothing else covers reads black. The last test paints the shipped sprites
 * without a window and looks for blank ones.
 */
#include "engine/draw/sprite.h"
#include "platform/interface_renderer.h"
#include "platform/sprite_painter.h"
#include "platform/window.h"
#include "support/content_test.h"

#include <array>

namespace orsk {
namespace {

constexpr Rect Whole{{0, 0}, {100, 100}};

class InterfaceRendererTest : public EngineTest {
protected:
    void SetUp() override {
        std::string problem;
        window = Window::Open("Test", Whole.Size(), Window::Mode::Offscreen, problem);
        ASSERT_TRUE(window) << problem;
        list.Reset(Whole.Size());
        list.AddBox(Whole, {.top = Color::Black});
    }

    /// Returns the number of draw calls.
    int Draw() {
        DrawStats stats;
        // A new renderer for each call means that no sprite is left in an atlas from an earlier
        // draw.
        InterfaceRenderer().Draw(list, stats);
        return stats.drawCalls;
    }

    static Color PixelAt(int x, int y) {
        std::array<std::uint8_t, 4> bytes{};
        // OpenGL counts rows from the bottom, so a larger y is higher in the picture.
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return Color::Hex(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
    }

    static const Sprite& Square(Color color) {
        Sprite& sprite = Assets::Create<Sprite>(color.ToHex());
        sprite.svg = R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="currentColor"/></svg>)";
        sprite.color = color;
        return sprite;
    }

    std::unique_ptr<Window> window;
    DrawList list;
};

TEST_F(InterfaceRendererTest, BoxesSpritesTextAndClipsShareOneDrawCall) {
    list.AddBox(Whole, {.top = Color::Red, .radius = 30, .borderWidth = 6, .borderColor = Color::Blue});
    list.PushClip({{10, 40}, {30, 60}});
    list.AddSprite(Whole, Square(Color::Green));
    list.PopClip();
    TextLayout layout;
    layout.Set("I", {.size = 60}, Whole.Size());
    list.AddText({}, layout);

    EXPECT_EQ(Draw(), 1);
    // The corner lies outside the radius of 30 and stays black, and 3 is within the border's width
    // of 6. The clip runs from x 10 to 30 with its right edge excluded, so 29 is green and 30 is
    // red again.
    EXPECT_EQ(PixelAt(2, 2), Color::Black);
    EXPECT_EQ(PixelAt(50, 3), Color::Blue);
    EXPECT_EQ(PixelAt(29, 50), Color::Green);
    EXPECT_EQ(PixelAt(30, 50), Color::Red);
    EXPECT_EQ(PixelAt(50, 50), Color::White);
}

TEST_F(InterfaceRendererTest, ARoundFillSweepsFromTheTop) {
    list.AddSprite(Whole, Square(Color::White), {.fill = 0.75f, .fillFrom = FillFrom::Clockwise});
    Draw();
    EXPECT_EQ(PixelAt(75, 75), Color::White);
    EXPECT_EQ(PixelAt(25, 25), Color::White);
    // Three quarters clockwise from the top cover the upper right, lower right and lower left.
    // With y counted upwards, this pixel is in the upper left quarter, the one left empty.
    EXPECT_EQ(PixelAt(25, 75), Color::Black);
}

TEST_F(InterfaceRendererTest, AFrameThatOverflowsTheAtlasIsStillDrawnRight) {
    const std::array colors{Color::Red, Color::Green, Color::Blue, Color::Cyan, Color::Magenta};
    for (int i = 0; i < Count(colors); ++i) {
        // Each square starts 20 pixels right of the one before and covers the rest of the window,
        // leaving a strip of each visible. Square 2 starts at 1040 - 1000 = 40, and its strip is
        // sampled at 50.
        list.AddSprite(Rect::Around({float(i) * 20 + 1000, 0}, {2000, 2000}), Square(colors[i]));
    }
    EXPECT_GT(Draw(), 1);
    for (int i = 0; i < Count(colors); ++i) {
        EXPECT_EQ(PixelAt(i * 20 + 10, 50), colors[i]);
    }
}

using ShippedSprites = ContentTest;

TEST_F(ShippedSprites, NoneIsBlank) {
    for (const Sprite& sprite : Assets::All<Sprite>()) {
        const std::vector<std::uint8_t> bytes = PaintSprite(sprite, 32).ToBytes();
        EXPECT_GT(std::ranges::max(bytes), 32) << sprite.AssetName();
    }
}

} // namespace
} // namespace orsk
