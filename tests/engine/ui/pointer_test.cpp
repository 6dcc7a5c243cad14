/*
 * Feeds touches and keys to the interface frame by frame and checks which widget answers. Tap,
 * Drag and Press queue the input and step the engine, so their effects are complete when they
 * return. Most tests stack widgets at the middle of the screen and let recorders append their
 * names to taps, which shows both who was hit and in what order. Canvas units equal pixels here,
 * so distances can be compared directly with widget sizes.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

constexpr Vec2 Middle{960, 540};

/// Everything here happens with the game paused.
class PointerTest : public EngineTest {
protected:
    // Clicks, gliding and springing back must therefore run on real time.
    PointerTest() { Time::SetScale(0); }

    // With no frames in between, the touch goes down in one frame and up in the next, and the
    // division in Drag is not reached.
    void Tap(Vec2 at) { Drag(at, at, 0); }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        InputFeed::TouchDown(0, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            InputFeed::TouchMove(0, Lerp(from, to, float(i) / float(frames)));
            Step();
        }
        InputFeed::TouchUp(0, to);
        Step();
    }
    void Press(Key key) {
        // Down and up arrive within the same frame, and the key press must not get lost.
        InputFeed::KeyChange(key, true);
        InputFeed::KeyChange(key, false);
        Step(3);
    }

    Button& AddRecorder(Object& parent, const std::string& name) {
        return AddTapArea(parent, name).Sized(200).Does([this, name] { taps += name; });
    }
    static std::string NamesAt(Vec2 point) {
        std::string names;
        // Hits come topmost first.
        for (const Widget& hit : Interface::HitsAt(point)) {
            names += hit.object.name;
        }
        return names;
    }

    Canvas& canvas = NewCanvas("Canvas");
    std::string taps;
};

TEST_F(PointerTest, HitsGoByCanvasThenSiblingOrderUnlessAWidgetHasItsOwn) {
    AddBox(NewCanvas("Above", 5), "d").Sized(50);
    Box& a = AddBox(canvas, "a").Sized(50);
    // Full transparency does not keep a widget from being hit.
    AddBox(a, "b").Sized(50).SetOpacity(0);
    AddBox(canvas, "c").Sized(50);
    AddBox(AddGroup(canvas, "Ghosts").PassingTaps(), "x").Sized(50);
    AddBox(canvas, "y").Sized(50).object.Destroy();
    EXPECT_EQ(NamesAt(Middle), "dcba");
    a.SetSortOrder(9);
    // The order of 9 lifts a together with its child b above the canvas that has 5.
    EXPECT_EQ(NamesAt(Middle), "badc");
    a.SetSortOrder({});
    a.object.SetLocalScale(4);
    // Scaled by 4, a and its child reach 100 units from the middle; c and d still end at 25.
    EXPECT_EQ(NamesAt(Middle + Vec2{90, 0}), "ba");
}

TEST_F(PointerTest, AMaskHidesWhatSticksOutFromTapsAndFromTheListOfWhatIsVisible) {
    Group& mask = AddGroup(canvas, "Mask").Sized(100).Clipping();
    AddRecorder(mask, "a");
    AddRecorder(mask, "Away").At(Anchor::Center, {500, 0});
    // Inside the recorder, which reaches 100 units out, but beyond the mask, which ends at 50.
    Tap(Middle + Vec2{80, 0});
    Tap(Middle);
    EXPECT_EQ(taps, "a");

    const VisibleWidget last = Interface::Visible().back();
    EXPECT_EQ(last.name, "a");
    // The recorder is 200 wide; the list gives the part that the mask leaves visible.
    EXPECT_EQ(last.rect.Size(), (Vec2{100, 100}));
    EXPECT_TRUE(last.tappable);
}

TEST_F(PointerTest, AButtonThatDoesNotAnswerStillSwallowsTheTap) {
    Button& card = AddRecorder(canvas, "card");
    Button& button = AddRecorder(card, "button");
    button.SetInteractable(false);
    Tap(Middle);
    button.SetInteractable(true);
    button.SetEnabled(false);
    Tap(Middle);
    button.SetEnabled(true);
    // Switching off the card also silences the button inside it, so this tap records nothing.
    card.SetInteractable(false);
    Tap(Middle);
    card.SetInteractable(true);
    // Released 300 units away, outside the button, so it is no click.
    Drag(Middle, Middle + Vec2{300, 0});
    EXPECT_EQ(taps, "");
    Tap(Middle);
    EXPECT_EQ(taps, "button");
    EXPECT_EQ(Interface::Selected(), &button);
}

TEST_F(PointerTest, ASmallButtonTakesANearMissButNeverItsNeighboursTap) {
    Group& column = AddGroup(canvas, "Column").Column();
    AddRecorder(column, "a").Sized(40);
    AddRecorder(column, "b").Sized(40);
    // The column's border between a and b is at the middle. Two above it belongs to a, though b is
    // as near; 60 below misses b by 20 and still counts; 80 below misses by 40 and does not.
    for (const Vec2 offset : {Vec2{0, 2}, Vec2{0, -60}, Vec2{0, -80}}) {
        Tap(Middle + offset);
    }
    EXPECT_EQ(taps, "ab");
}

TEST_F(PointerTest, AHandlerMayReplaceTheActionsAndDestroyItsButton) {
    Button& button = AddRecorder(canvas, "a");
    button.OnClick.Add(*this, [&] {
        // The round in progress still goes on to "b", and the action added here waits for the next
        // click. The recorder's own action is not part of OnClick and survives the clearing.
        button.OnClick.Clear();
        button.OnClick.Add(*this, [&] { button.object.Destroy(); });
    });
    button.OnClick.Add(*this, [&] { taps += "b"; });
    Tap(Middle);
    Tap(Middle);
    EXPECT_TRUE(Interface::IsPointerOver()) << "the tap that closed it must not reach the world";
    Tap(Middle);
    EXPECT_EQ(taps, "aba");
    EXPECT_FALSE(Interface::IsPointerOver());

    Button& brittle = AddRecorder(canvas, "c");
    // Gone while the finger is still down: the moves and the release that follow must cope without
    // their widget.
    brittle.Pointer().OnDown.Add(*this, [&] { brittle.object.Destroy(); });
    Drag(Middle, Middle + Vec2{50, 0});
    EXPECT_EQ(taps, "aba");
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingGlidesAndSpringsBack) {
    auto& view = AddWidget<ScrollView>(canvas, "View").Sized(200);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        AddRecorder(view.content, name);
    }
    // Five units are too little to count as a drag, so this is still a click.
    Drag(Middle, Middle + Vec2{0, 5});
    EXPECT_EQ(taps, "a");
    EXPECT_EQ(view.NormalizedPosition(), 1);

    Drag(Middle - Vec2{0, 50}, Middle + Vec2{0, 50});
    const float released = view.Scrolled();
    Advance(3);
    EXPECT_EQ(taps, "a");
    // The content glides on after the release.
    EXPECT_GT(view.Scrolled(), released + 50);

    view.SetNormalizedPosition(0);
    Drag(Middle, Middle + Vec2{0, 300});
    // Five buttons of 200 in a view of 200 leave 800 to scroll. The drag pulls beyond that end,
    // and the content then springs back to it.
    EXPECT_GT(view.Scrolled(), 800);
    Advance(3);
    EXPECT_EQ(view.Scrolled(), 800);
    Tap(Middle);
    EXPECT_EQ(taps, "ae");

    view.ScrollTo(*view.content.object.Child(1).Get<Widget>());
    EXPECT_EQ(view.Scrolled(), 200);
}

TEST_F(PointerTest, ASliderInAListKeepsSidewaysDragsAndRoundsToWholeNumbers) {
    auto& view = AddWidget<ScrollView>(canvas, "View").Sized(400, 100);
    auto& slider = AddWidget<Slider>(view.content, "Slider").Sized(400).SetRange(0, 10).WholeNumbers();
    // Mostly sideways, so the slider keeps it and the list does not scroll. The end is 310 of 400
    // units along, 7.75, which rounds to 8.
    Drag(Middle, Middle + Vec2{110, 30});
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_EQ(view.Scrolled(), 0);

    slider.OnChanged.Add(*this, [&](float value) { taps += ToText(value); });
    // The smaller range pulls the value from 8 down to 5 and reports it; the last change is made
    // silently.
    slider.SetRange(0, 5).SetValue(2.5f).SetValue(4, Notify::No);
    EXPECT_EQ(taps, "52");
}

TEST_F(PointerTest, ATextFieldNeverCutsACharacterAndLetsGoOfTheKeyboard) {
    auto& field = AddWidget<TextField>(canvas, "Field").Sized(400).LimitedTo(4);
    field.OnEndEdit.Add(*this, [&](const std::string& text) { taps += text; });
    Tap(Middle);
    // The tab and the invalid byte are dropped. Three letters fit the limit of 4, but the emoji
    // needs two units and is left out whole.
    InputFeed::Text("a\tğ\xFFş😀");
    Step();
    EXPECT_EQ(field.Text(), "ağş");
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "ağ");

    // A tap elsewhere ends the edit; below, switching the field off must release the keyboard as
    // well.
    Tap({10, 10});
    EXPECT_EQ(taps, "ağ");
    EXPECT_FALSE(Input::IsTyping());
    Tap(Middle);
    field.SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(PointerTest, APinnedCanvasFollowsItsOwnerAndLetsTapsThrough) {
    const Camera& camera = AddCamera({}, 20);
    Object& enemy = NewObject("Enemy");
    const Box& bar = AddBox(AddPinnedCanvas(enemy, "Health", {0, 3, 0}), "Bar").Sized(80, 10);
    enemy.SetLocalPose({{5, 0, 2}, Quat::Euler(0, 70, 0), Vec3::All(2)});
    // The enemy's scale of 2 doubles the offset of 3 to a height of 6, while turning about the
    // vertical axis leaves it in place.
    const Vec2 expected = camera.WorldToScreen({5, 6, 2}).XY();
    EXPECT_LT(Distance(bar.PixelRect().Center(), expected), 0.1f);
    // Neither the owner's scale nor its turn changes the size on screen.
    EXPECT_NEAR(bar.PixelRect().Width(), 80, 0.01f);
    EXPECT_FALSE(Interface::Covers(expected));
}

} // namespace
} // namespace orsk
