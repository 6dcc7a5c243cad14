#pragma once

#include "engine/ui/widget.h"

namespace orsk {

/// A widget as a player sees it.
struct VisibleWidget {
    Ref<Widget> widget;
    std::string name;
    std::string text;
    /// In window pixels, y up, less what masks and the window's edges cut off.
    Rect rect;
    /// A tap in the middle of `rect` would be answered by it, or by a parent such as the button around a label.
    bool tappable = false;
};

/// Questions about the interface as a whole. Positions are window pixels, y up.
class Interface {
public:
    /// Every widget at the point that blocks taps, topmost first.
    static Snapshot<Widget> HitsAt(Vec2 pixels);
    static bool Covers(Vec2 pixels) { return !HitsAt(pixels).IsEmpty(); }
    /// Also true in the frame in which a tap on the interface has closed what it hit.
    static bool IsPointerOver();
    /// The widget that would answer a tap there; null when the tap would be swallowed or reach the world.
    static Widget* TapTargetAt(Vec2 pixels);

    /// The widget that was pressed last; null after a press on nothing that answers.
    static Widget* Selected();
    static void Select(Widget* widget);

    /// All that is on screen, back to front.
    static std::vector<VisibleWidget> Visible();
    /// Those of them that would themselves answer a tap in their middle. Much quicker than `Visible`.
    static std::vector<VisibleWidget> Controls();
};

/// Adds every canvas to a list that has been reset. Call it only for a frame that is really drawn.
void DrawInterface(DrawList& list);

} // namespace orsk
