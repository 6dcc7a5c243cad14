/*
 * Answers questions about the interface by passing them on: the widget walk finds what is drawn
 * and hit, the pointer router finds who answers a press and keeps what is selected.
 */
#include "engine/ui/interface.h"

#include "engine/ui/pointer_router.h"
#include "engine/ui/widget_walk.h"

namespace orsk {

Snapshot<Widget> Interface::HitsAt(Vec2 pixels) { return WidgetWalk::HitsAt(pixels); }

bool Interface::IsPointerOver() { return PerRun<PointerRouter>().WasTouched() || Covers(Input::PointerPosition()); }

Widget* Interface::TapTargetAt(Vec2 pixels) { return PointerRouter::PressTargetAt(pixels); }

Widget* Interface::Selected() { return PerRun<PointerRouter>().selected; }

void Interface::Select(Widget* widget) { PerRun<PointerRouter>().selected = widget; }

std::vector<VisibleWidget> Interface::Visible() {
    std::vector<VisibleWidget> visible = WidgetWalk::Visible();
    for (VisibleWidget& each : visible) {
        const Widget* target = TapTargetAt(each.rect.Center());
        each.tappable = target && each.widget->object.IsWithin(target->object);
    }
    return visible;
}

std::vector<VisibleWidget> Interface::Controls() {
    std::vector<VisibleWidget> controls = WidgetWalk::Visible();
    std::erase_if(controls, [](VisibleWidget& each) {
        Widget* widget = each.widget;
        // The climb from the widget itself comes first, so only those that answer their own
        // presses cost a hit test at their middle; one that is covered there is dropped too.
        each.tappable = PointerRouter::PressTarget(widget) == widget && TapTargetAt(each.rect.Center()) == widget;
        return !each.tappable;
    });
    return controls;
}

void DrawInterface(DrawList& list) { WidgetWalk::Draw(list); }

} // namespace orsk
