#pragma once

#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"

namespace orsk {

/// A scroll view in a dark well, with a scroll bar, and a text that shows while none of its items does.
/// It fills the room that its parent has to spare. Add the items to `content`.
class ScrollList final : public Fluent<ScrollList, ScrollView> {
public:
    ScrollList(Direction along, std::string_view emptyText);

    Label& empty;

    void Clear() { content.object.DestroyChildren(); }
    /// Without the well.
    ScrollList& Bare() { return bare = true, *this; }
    /// Without the scroll bar, for pages whose tabs already tell which one is shown.
    ScrollList& Paged() { return paged = true, *this; }

private:
    void LateUpdate() override;
    void Draw(DrawList& list) const override;

    bool bare = false;
    bool paged = false;
};

/// Top to bottom; its items span its width.
ScrollList& AddScrollList(Object& parent, std::string name, std::string_view emptyText = {});
/// Left to right; its items are centred while they all fit.
ScrollList& AddScrollRow(Object& parent, std::string name, std::string_view emptyText = {});
/// As many columns as fit, of the theme's tile size unless a cell is given.
ScrollList& AddScrollGrid(Object& parent, std::string name, std::string_view emptyText = {}, Vec2 cell = {});

} // namespace orsk
