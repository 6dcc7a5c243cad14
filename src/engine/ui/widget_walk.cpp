/*
 * Walks the active widget trees back to front, to draw them, to find those under a point, or to
 * list the visible ones. Each of these walks starts from Layers(), brings a layer's layout up to
 * date, and then recurses through ForEachChild, multiplying each child's Placement onto its
 * parent's transform. NoteLayer fills the list of layers, which lasts for the run and is sorted
 * when it is next read.
 */
#include "engine/ui/widget_walk.h"

#include "engine/application.h"

namespace orsk {
namespace {

// Alpha below this counts as unseen by Draw and Visible. HitsAt does not look at tint, so a fully
// transparent widget can still take taps.
constexpr float Invisible = 0.004f;

struct LayerList {
    std::vector<Ref<Widget>> widgets;
    bool sorted = true;

    void DropDestroyed() {
        std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget; });
    }
};

// Rectangles that do not meet give one turned inside out: 0 to 10 and 20 to 30 give a min of 20
// and a max of 10. Further overlaps keep it so, and the size test in FindVisible rejects it.
Rect Overlap(const Rect& a, const Rect& b) {
    return {{Max(a.min.x, b.min.x), Max(a.min.y, b.min.y)}, {Min(a.max.x, b.max.x), Min(a.max.y, b.max.y)}};
}

} // namespace

// Can be called again for a listed widget: the flag prevents a second entry, and the list is
// sorted anew. A widget whose order goes back to zero stays listed, and Layers passes over it.
void WidgetWalk::NoteLayer(Widget& widget) {
    LayerList& layers = PerRun<LayerList>();
    layers.sorted = false;
    if (!std::exchange(widget.listedAsLayer, true)) {
        // With no window nothing may walk the list for a whole battle.
        if (layers.widgets.size() == layers.widgets.capacity()) {
            layers.DropDestroyed();
        }
        layers.widgets.emplace_back(widget);
    }
}

Snapshot<Widget> WidgetWalk::Layers() {
    LayerList& layers = PerRun<LayerList>();
    // Has to come before the sort and the loop, which both dereference every entry.
    layers.DropDestroyed();
    if (!std::exchange(layers.sorted, true)) {
        // Stable, so layers of equal order keep their places and do not swap from frame to frame.
        std::ranges::stable_sort(layers.widgets, {}, [](const Ref<Widget>& widget) { return widget->sortOrder; });
    }
    Snapshot<Widget> active;
    for (Widget* widget : layers.widgets) {
        if (widget->sortOrder && widget->IsActive() && !widget->IsDoomed()) {
            active.Add(*widget);
        }
    }
    return active;
}

// An object without a Widget is passed over with everything under it.
template <class Visit> void WidgetWalk::ForEachChild(const Widget& parent, const Visit& visit) {
    for (int i = 0; i < parent.object.ChildCount(); ++i) {
        const Object& object = parent.object.Child(i);
        if (auto* child = object.IsActiveSelf() ? object.Get<Widget>() : nullptr; child && !child->sortOrder) {
            visit(*child);
        }
    }
}

// The product of the ancestors' tints without the widget's own: two parents of alpha 0.5 give
// 0.25. A layer needs it because it is not reached through its parent.
Color WidgetWalk::InheritedTint(const Widget& widget) {
    const Widget* parent = widget.Parent();
    return parent ? InheritedTint(*parent) * parent->tint : Color::White;
}

bool WidgetWalk::TakesTaps(const Widget& widget) {
    return !widget.passesTaps && (!widget.Parent() || TakesTaps(*widget.Parent()));
}

void WidgetWalk::Draw(DrawList& list) {
    for (const Widget& layer : Layers()) {
        layer.LayoutNow();
        Draw(layer, list, layer.ToPixels(), InheritedTint(layer));
    }
    list.transform = {};
    list.tint = Color::White;
}

void WidgetWalk::Draw(const Widget& widget, DrawList& list, const Affine& toPixels, Color inherited) {
    list.transform = toPixels;
    list.tint = inherited * widget.tint;
    // The children would only multiply this alpha further, so the whole branch is left out.
    if (list.tint.a < Invisible) {
        return;
    }
    if (IsShown(widget)) {
        widget.Draw(list);
    }
    // Copied because each child overwrites the list's transform and tint. They are read after the
    // widget has drawn, so a change that its Draw makes to them carries over to the children.
    const Affine transform = list.transform;
    const Color tint = list.tint;
    // Pushed after the widget's own drawing, so it cuts the children alone.
    if (widget.clips) {
        list.PushClip(widget.DrawnRect());
    }
    ForEachChild(widget, [&](const Widget& child) { Draw(child, list, transform * child.Placement(), tint); });
    if (widget.clips) {
        list.PopClip();
    }
}

Snapshot<Widget> WidgetWalk::HitsAt(Vec2 pixels, float leastSide) {
    Snapshot<Widget> backToFront;
    for (Widget& layer : Layers()) {
        if (TakesTaps(layer)) {
            layer.LayoutNow();
            FindHits(layer, layer.ToPixels(), pixels, leastSide, backToFront);
        }
    }
    Snapshot<Widget> hits;
    for (int i = backToFront.Count() - 1; i >= 0; --i) {
        hits.Add(backToFront[i]);
    }
    return hits;
}

void WidgetWalk::FindHits(Widget& widget, const Affine& toPixels, Vec2 pixels, float leastSide,
                          Snapshot<Widget>& hits) {
    if (widget.passesTaps) {
        return;
    }
    if (widget.blocksTaps || widget.clips) {
        // Empty when the transform cannot be inverted, as with a scale of zero; such a widget is
        // never hit.
        const std::optional<Affine> toLocal = toPixels.Inverse();
        // With a leastSide of 48, a listening widget of 30 by 80 is tested as 48 by 80 about its
        // centre. One that clips keeps its true size, or children cut from view could be hit.
        const float least = widget.pointer && !widget.clips ? leastSide : 0;
        const Rect area =
            Rect::Around(widget.DrawnRect().Center(), {Max(widget.size.x, least), Max(widget.size.y, least)});
        const bool inside = toLocal && area.Contains(toLocal->Apply(pixels));
        // A miss rules out the children only where the widget clips; elsewhere they may reach
        // beyond their parent.
        if (widget.clips && !inside) {
            return;
        }
        if (inside && widget.blocksTaps && IsShown(widget)) {
            hits.Add(widget);
        }
    }
    ForEachChild(widget,
                 [&](Widget& child) { FindHits(child, toPixels * child.Placement(), pixels, leastSide, hits); });
}

std::vector<VisibleWidget> WidgetWalk::Visible() {
    std::vector<VisibleWidget> found;
    for (Widget& layer : Layers()) {
        if (InheritedTint(layer).a >= Invisible) {
            layer.LayoutNow();
            FindVisible(layer, layer.ToPixels(), {{}, App().screenSize}, found);
        }
    }
    return found;
}

void WidgetWalk::FindVisible(Widget& widget, const Affine& toPixels, Rect clip, std::vector<VisibleWidget>& found) {
    if (widget.tint.a < Invisible) {
        return;
    }
    const Rect shown = Overlap(toPixels.Apply(widget.DrawnRect()), clip);
    if (IsShown(widget) && shown.Width() >= 1 && shown.Height() >= 1) {
        found.push_back({widget, widget.object.name, widget.ShownText(), shown});
    }
    // Already cut to the outer clip, so nested clips can only narrow it.
    clip = widget.clips ? shown : clip;
    ForEachChild(widget, [&](Widget& child) { FindVisible(child, toPixels * child.Placement(), clip, found); });
}

} // namespace orsk
