#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/interface.h"

namespace orsk {

/// Goes through the shown widgets back to front, to draw them or to find them. Internal to the interface.
///
/// A layer is a widget with a sort order, a canvas or not. It is left out of its parent's turn and gets its own.
class WidgetWalk {
public:
    static void NoteLayer(Widget& widget);

    static void Draw(DrawList& list);
    /// Topmost first. A widget that listens to the pointer counts as at least `leastSide` wide and high.
    static Snapshot<Widget> HitsAt(Vec2 pixels, float leastSide = 0);
    static std::vector<VisibleWidget> Visible();

private:
    /// The active layers, in order.
    static Snapshot<Widget> Layers();
    template <class Visit> static void ForEachChild(const Widget& parent, const Visit& visit);
    static bool IsShown(const Widget& widget) { return widget.IsEnabled() || !widget.hidesWhenDisabled; }
    static Color InheritedTint(const Widget& widget);
    static bool TakesTaps(const Widget& widget);

    static void Draw(const Widget& widget, DrawList& list, const Affine& toPixels, Color inherited);
    static void FindHits(Widget& widget, const Affine& toPixels, Vec2 pixels, float leastSide, Snapshot<Widget>& hits);
    static void FindVisible(Widget& widget, const Affine& toPixels, Rect clip, std::vector<VisibleWidget>& found);
};

} // namespace orsk
