/*
 * Moves tiled pictures by writing the scroll offset in their paint, and asks the draw list for a
 * blur. The moving components keep no offset of their own: TileOffset gives them a reference to
 * the one the image is drawn with.
 */
#include "widgets/motion/backgrounds.h"

#include "engine/ui/graphics.h"

namespace orsk {
namespace {

Vec2& TileOffset(const Component& scroller) { return scroller.Get<Image>()->paint.scroll; }

} // namespace

void UIScrollingImageController::SetOffset(float offsetX, float offsetY) const {
    TileOffset(*this) = {offsetX, offsetY};
}

void UIScrollingImageController::Update() {
    if (isScrolling) {
        TileOffset(*this) += Vec2{scrollSpeedX, scrollSpeedY} * Time::Delta();
    }
}

void SeamlessCloud::Update() {
    const Vec2 moved = TileOffset(*this) + Vec2{scrollSpeedX, scrollSpeedY} * Time::Delta();
    // A small offset keeps its precision however long the clouds drift. fmod keeps the sign, so
    // -1.25 becomes -0.25, the same place on a repeating tile.
    TileOffset(*this) = {std::fmod(moved.x, 1.f), std::fmod(moved.y, 1.f)};
}

void RisingArrowsBackgroundController::Update() {
    constexpr float TilesPerSecond = 0.25f;
    TileOffset(*this).y = Time::RealNow() * TilesPerSecond;
}

void UIBlurBackground::Draw(DrawList& list) const {
    if (blurs) {
        // The samples lie `blurAmount` apart, half of them on each side.
        list.AddBlur(DrawnRect(), blurAmount * float(blurSamples) / 2);
    }
}

void AddRisingArrows(Object& parent, Color color) {
    Image& arrows = AddImage(parent, "Arrows", "chevrons").SetFit(SpriteFit::Tiled).Cover(8).Colored(color);
    arrows.object.Add<RisingArrowsBackgroundController>();
}

} // namespace orsk
