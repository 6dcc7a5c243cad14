/*
 * Tells whether a single item paints over the whole window, so that what lies under it need not be
 * drawn. Only a square, borderless box can pass.
 */
#include "engine/draw/occlusion.h"

namespace orsk {

bool HidesWindow(const DrawList::Item& item, Vec2 windowSize) {
    const auto* box = std::get_if<DrawList::BoxItem>(&item.what);
    if (!box || box->paint.radius > 0 || box->paint.borderWidth > 0) {
        return false;
    }
    const auto covers = [windowSize](const Rect& pixels) {
        constexpr float Slack = 0.1f;
        return Max(pixels.min.x, pixels.min.y) <= Slack && pixels.max.x >= windowSize.x - Slack &&
               pixels.max.y >= windowSize.y - Slack;
    };
    const bool opaque = item.tint.a >= 1 && box->paint.top.a >= 1 && box->paint.bottom.value_or(box->paint.top).a >= 1;
    // `Apply` returns the rectangle around a turned box, which the box itself would not fill.
    const bool upright = item.transform.x.y == 0 && item.transform.y.x == 0;
    return opaque && upright && covers(item.clip) && covers(item.transform.Apply(item.rect));
}

} // namespace orsk
