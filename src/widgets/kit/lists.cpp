/*
 * Builds the scroll list and its three arrangements: column, row and grid. Items live in
 * `content`, and the list checks them every frame to decide whether the empty text shows. The Add
 * functions differ only in direction and in how they lay `content` out.
 */
#include "widgets/kit/lists.h"

#include "widgets/kit/labels.h"
#include "widgets/kit/paint.h"

namespace orsk {
namespace {

/// Keeps the items off the rim of the well.
constexpr float Rim = 3;

} // namespace

// The empty text is a child of the list itself, not of `content`, so Clear leaves it alone and it
// is not counted as an item.
ScrollList::ScrollList(Direction along, std::string_view emptyText)
    : Fluent(along), empty(AddParagraph(object, "Empty", emptyText, TextStyle::Muted).Cover(Theme::Get().padding)) {
    const Theme& theme = Theme::Get();
    empty.FontSize(theme.Of(TextStyle::Body).size);
    content.Gap(theme.gap * 0.8f).Padding(theme.gap);
    Fill().AtLeast(0, theme.tileSize).Padding(Rim);
}

void ScrollList::LateUpdate() {
    ScrollView::LateUpdate();
    bool any = false;
    for (int i = 0; i < content.object.ChildCount() && !any; ++i) {
        // One active item is enough, so hidden items count as none and the loop ends at the first
        // hit.
        any = content.object.Child(i).IsActiveSelf();
    }
    empty.SetActive(!any);
}

void ScrollList::Draw(DrawList& list) const {
    const Theme& theme = Theme::Get();
    if (!bare) {
        list.AddBox(DrawnRect(), WellPaint(theme.radius));
    }
    if (Range() <= 0 || paged) {
        return;
    }
    const Rect track = Inset(DrawnRect(), theme.radius);
    const float view = Along(DrawnRect().Size(), direction);
    // The bar's length is the visible part of the whole. A view of 300 with 600 left to scroll
    // gives a third, and halfway along it runs from 0.33 to 0.67. The floor of 0.1 keeps it
    // visible in long lists.
    const float shown = Max(view / (view + Range()), 0.1f);
    // Clamped, so that scrolling past an end does not push the bar off its track.
    const float start = Clamp01(NormalizedPosition()) * (1 - shown);
    const auto pointAt = [&](float share) {
        return direction == Direction::Vertical ? Vec2{DrawnRect().max.x - 12, Lerp(track.min.y, track.max.y, share)}
                                                : Vec2{Lerp(track.min.x, track.max.x, share), DrawnRect().min.y + 12};
    };
    list.AddLine(pointAt(start), pointAt(start + shown), 7, theme.trim.WithAlpha(0.6f));
}

ScrollList& AddScrollList(Object& parent, std::string name, std::string_view emptyText) {
    auto& list = AddWidget<ScrollList>(parent, std::move(name), Direction::Vertical, emptyText);
    list.content.StretchChildren();
    return list;
}

ScrollList& AddScrollRow(Object& parent, std::string name, std::string_view emptyText) {
    auto& list = AddWidget<ScrollList>(parent, std::move(name), Direction::Horizontal, emptyText);
    list.content.Align(Anchor::Center);
    return list;
}

ScrollList& AddScrollGrid(Object& parent, std::string name, std::string_view emptyText, Vec2 cell) {
    const Theme& theme = Theme::Get();
    auto& list = AddWidget<ScrollList>(parent, std::move(name), Direction::Vertical, emptyText);
    list.content.Grid(cell == Vec2{} ? Vec2{theme.tileSize, theme.tileSize} : cell, theme.gap * 0.8f);
    return list;
}

} // namespace orsk
