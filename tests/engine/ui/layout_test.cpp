/*
 * Builds small widget trees on a canvas and compares their places, written as text by Place, with
 * sums done by hand. Rows, columns and grids measure their children, share out the room and place
 * them; reading a place right after a change must already give the new layout. Screen size and
 * safe area are the exception in these tests: they are followed by a Step before anything is read.
 */
#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class LayoutTest : public EngineTest {
protected:
    /// Left, bottom, width and height on the canvas.
    static std::string Place(const Widget& widget) {
        // Canvas units, not pixels, with y growing upward; the text is rounded to whole units.
        const Rect rect = widget.CanvasRect();
        return Format("{0:F0} {1:F0} {2:F0} {3:F0}", rect.min.x, rect.min.y, rect.Width(), rect.Height());
    }

    Canvas& canvas = NewCanvas("Canvas");
};

/// Counts how often it is measured.
class Probe final : public Fluent<Probe> {
public:
    // Mutable because measuring is a const operation.
    mutable int measured = 0;

private:
    float Measure(Direction /*axis*/) const override { return ++measured, 50; }
};

TEST_F(LayoutTest, TheReferenceAlwaysFitsAndAnchorsFollowTheSafeArea) {
    const Group& corner = AddGroup(canvas, "Corner").Sized(100).At(Anchor::TopRight, {-10, -20});
    const Group& backdrop = AddGroup(AddGroup(canvas, "Centred").Sized(10), "Backdrop").Bleed();
    // From the right 1920 - 10 - 100 = 1810, from the top 1080 - 20 - 100 = 960.
    EXPECT_EQ(Place(corner), "1810 960 100 100");

    App().screenSize = {1200, 540};
    App().safeInset = {50, 0};
    Step();
    // Half the reference height gives a scale of 0.5, so the canvas is 2400 wide and the inset of
    // 50 pixels takes 100 units: 2400 - 100 - 10 - 100 = 2190.
    EXPECT_EQ(Place(corner), "2190 960 100 100");
    // Bleeding ignores both the safe area and the small parent of 10 units.
    EXPECT_EQ(Place(backdrop), "0 0 2400 1080");

    App().screenSize = {960, 720};
    App().safeInset = {};
    Step();
    // The narrower screen is fitted by width, so the canvas gains height and the reference still
    // fits.
    EXPECT_EQ(Place(canvas), "0 0 1920 1440");
    // The position is that of the anchored corner, 10 and 20 units in from the top right, not the
    // widget's centre.
    EXPECT_EQ(corner.Position().XY(), (Vec2{1910, 1420}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsHiddenFloatingAndDoomedChildren) {
    Group& row = AddGroup(canvas, "Row").Row(10).Padding(5).Width(430).At(Anchor::BottomLeft);
    Group& first = AddGroup(row, "Fixed").Sized(100, 40);
    AddGroup(row, "Hidden").Sized(999).Inactive();
    AddGroup(row, "Floating").Sized(999).At(Anchor::Top);
    const Group& one = AddGroup(row, "One").Flex().Height(20);
    const Group& two = AddGroup(row, "Two").Flex(2).FillHeight();
    // Height is the tallest counted child, 40, plus padding of 5 on both sides. Width leaves 430 -
    // 10 - 100 - 20 = 300 to share, 100 for one and 200 for two.
    EXPECT_EQ(Place(row), "0 0 430 50");
    EXPECT_EQ(Place(one), "115 15 100 20");
    EXPECT_EQ(Place(two), "225 5 200 40");

    first.SetActive(false);
    // Without the first child one gap goes as well: 410 shared 1 to 2 gives 136.7. The row shrinks
    // to 30, which puts this child at y = 5.
    EXPECT_EQ(Place(one), "5 5 137 20");
    first.SetActive(true);
    first.object.SetAsLastSibling();
    EXPECT_EQ(Place(first), "325 5 100 40");
    first.object.Destroy();
    // Destroying takes the child out of the layout at once, without waiting for the frame to end.
    EXPECT_EQ(Place(row), "0 0 430 30");
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsItsParents) {
    Group& column = AddGroup(canvas, "Column").Column().Width(340).At(Anchor::BottomLeft);
    Group& grid = AddGroup(column, "Grid").Grid({100, 50}, 10).FillWidth();
    for (int i = 0; i < 3; ++i) {
        AddGroup(grid, "Cell");
    }
    const Group& last = AddGroup(grid, "Last");
    // Three cells need 320 of the 340 units and a fourth would need 430, so there are two rows: 50
    // + 10 + 50 = 110.
    EXPECT_EQ(Place(column), "0 0 340 110");
    EXPECT_EQ(Place(last), "5 0 100 50");
    grid.CenterRows();
    // The single cell of the last row is centred: (340 - 100) / 2 = 120.
    EXPECT_EQ(Place(last), "120 0 100 50");
    column.SetWidth(100);
    // One cell to a row now: 4 * 50 + 3 * 10 = 230, and the column follows its grid.
    EXPECT_EQ(Place(column), "0 0 100 230");
}

TEST_F(LayoutTest, AWrappedTextPushesItsColumnOpenAndALongOneGivesWayInARow) {
    Group& column = AddGroup(canvas, "Column").Column().Width(300);
    Label& text = AddWidget<Label>(column, "Text", "one");
    const float line = column.Size().y;
    text.SetText("one two three four five six seven eight nine ten eleven twelve");
    EXPECT_GT(column.Size().y, line * 2);

    // Turns the same group into a row, where the fixed button keeps its 100 and the text shrinks
    // to the remaining 200.
    const Group& button = AddGroup(column.Row(), "Button").Sized(100);
    EXPECT_NEAR(text.Size().x, 200, 0.01f);
    EXPECT_NEAR(button.CanvasRect().max.x, column.CanvasRect().max.x, 0.01f);
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceOrTheOffsetAndAFlowTakesItsChildBack) {
    Group& row = AddGroup(canvas, "Row").Row().At(Anchor::BottomLeft);
    Group& layer = AddGroup(canvas, "Layer").Sized(200).At(Anchor::TopRight);
    Group& card = AddGroup(row, "Card").Sized(100);
    Step();
    card.object.SetParent(&layer.object, Keep::World);
    EXPECT_EQ(Place(card), "0 0 100 100");

    card.SetOffset({10, 0});
    card.object.SetParent(&canvas.object, Keep::Local);
    // The offset of 10 now counts from the canvas centre: 960 + 10 - 50 = 920 and 540 - 50 = 490.
    EXPECT_EQ(Place(card), "920 490 100 100");

    card.object.SetParent(&row.object, Keep::World);
    // Keep::World has no say here, because the row places its children itself.
    EXPECT_EQ(Place(card), "0 0 100 100");
}

TEST_F(LayoutTest, AChangeElsewhereNeitherMeasuresNorMovesAWidget) {
    Group& row = AddGroup(canvas, "Row").Row().At(Anchor::BottomLeft).Height(100);
    Probe& probe = AddWidget<Probe>(row, "Probe");
    Group& other = AddGroup(row, "Other").Sized(10);
    Step();
    const int measured = probe.measured;
    // Laying the probe out again would overwrite this offset, so it serves as a trace of any
    // needless move.
    probe.SetOffset({0, 7});
    row.SetMinSize({});
    other.SetHeight(20);
    Step(3);
    EXPECT_EQ(probe.measured, measured);
    EXPECT_EQ(probe.Offset(), (Vec2{0, 7}));
}

TEST_F(LayoutTest, ASwitchedOffLayoutLeavesEverythingWhereItWas) {
    Group& row = AddGroup(canvas, "Row").Row().At(Anchor::BottomLeft);
    Group& first = AddGroup(row, "First").Sized(100);
    const Group& second = AddGroup(row, "Second").Sized(100);
    row.SetLayoutEnabled(false);
    first.SetActive(false);
    // The gap left by the hidden child stays open until the layout is switched on again.
    EXPECT_EQ(Place(second), "100 0 100 100");
    row.SetLayoutEnabled(true);
    EXPECT_EQ(Place(second), "0 0 100 100");
}

} // namespace
} // namespace orsk
