/*
 * Turns a sprite into a bitmap by recursion: vector art is rasterised, a model becomes a portrait,
 * and any other sprite has its layers painted the same way and placed in order on a blank. The
 * whole icon's size is passed down unchanged, so that a small part can weigh its outline against
 * it.
 */
#include "platform/sprite_painter.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/models/model.h"
#include "engine/text/strings.h"

#include <SDL_image.h>
#include <memory>

namespace orsk {
namespace {

constexpr Color Ink = Color::Hex(0x1B1526);
// In shares of an icon's size.
constexpr float OutlineWidth = 0.038f;
constexpr float OutlineDrop = 0.02f;
constexpr float BevelWidth = 0.035f;

// The longer side becomes `size` and the other keeps its proportion: 40 by 20 at size 64 gives 64
// by 32. The longer side must be above zero, and a very thin sprite still gets one pixel.
Bitmap BlankFor(const Sprite& sprite, float size) {
    const Vec2 pixels = sprite.size * (size / Max(sprite.size.x, sprite.size.y));
    return {Max(1, RoundToInt(pixels.x)), Max(1, RoundToInt(pixels.y))};
}

/// Draws `picture` at its own size, on whole pixels unless it is turned, so that it stays sharp.
void Place(Bitmap& whole, const Bitmap& picture, Vec2 offset, float degrees = 0, bool mirror = false) {
    const Vec2 corner = (whole.Size() - picture.Size()) / 2 + offset;
    if (degrees == 0 && !mirror) {
        whole.Draw(picture, FloorToInt(corner.x), FloorToInt(corner.y));
        return;
    }
    const Vec2 center = corner + picture.Size() / 2;
    // The right-hand step brings the picture's middle to the origin, so that it turns and mirrors
    // about its own center.
    whole.Draw(picture, Affine::Place(center, -degrees, {mirror ? -1.f : 1.f, 1}) * Affine::Place(-picture.Size() / 2));
}

Bitmap PaintSvg(const Sprite& sprite, float size, Color color) {
    const std::string text = Replace(sprite.svg, "currentColor", color.ToHex().substr(0, 7));
    // The stream reads `text` in place, so `text` must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(text.data(), Count(text)),
                                                                    SDL_RWclose);
    const Bitmap blank = BlankFor(sprite, size);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), blank.Width(), blank.Height()), SDL_FreeSurface);
    if (!surface) {
        Log::Error("The picture '{0}' cannot be drawn: {1}", sprite.AssetName(), IMG_GetError());
        return blank;
    }
    const std::span bytes(static_cast<const std::uint8_t*>(surface->pixels), std::size_t(surface->pitch) * surface->h);
    return Bitmap::FromBytes(surface->w, surface->h, bytes, Bitmap::Alpha::Straight);
}

/// `wholeSize` is that of the composed icon: a small badge keeps much of its line weight.
Bitmap PaintIcon(const Sprite& sprite, float size, float wholeSize, Color color) {
    // The geometric mean: a badge of 32 in an icon of 128 weighs 64, so its outline is 2.4 pixels
    // wide, not 1.2.
    const float weight = std::sqrt(size * wholeSize);
    Bitmap icon = BlankFor(sprite, size);
    // Leaves space for the outline on both sides, its drop and a spare pixel: 89.4 of 100 when the
    // icon stands alone.
    const float room = size - (2 * OutlineWidth + OutlineDrop) * weight - 1;
    // Lifts the art by half the drop, and the 0.5 makes the floor in Place round to nearest.
    Place(icon, PaintSvg(sprite, room, color), {0, 0.5f - OutlineDrop * weight / 2});
    icon.Shade(BevelWidth * size);
    icon.Outline(OutlineWidth * weight, RoundToInt(OutlineDrop * weight), Ink);
    return icon;
}

Bitmap PaintModel(const Sprite& sprite, int size) {
    PortraitView view = sprite.model->portrait;
    view.zoom *= sprite.zoom;
    return Bitmap::FromBytes(size, size, PaintPortrait(*sprite.model->GetMesh(), size, {}, view),
                             Bitmap::Alpha::Straight);
}

Bitmap PaintAt(const Sprite& sprite, float size, float wholeSize, std::optional<Color> color) {
    // A color handed down wins over the sprite's own, and a layer's color wins over both.
    color = color ? color : sprite.color;
    if (!sprite.svg.empty()) {
        const Color current = color.value_or(Color::White);
        return sprite.embossed ? PaintIcon(sprite, size, wholeSize, current) : PaintSvg(sprite, size, current);
    }
    if (sprite.model) {
        return PaintModel(sprite, Max(1, RoundToInt(size)));
    }
    Bitmap whole = BlankFor(sprite, size);
    for (const SpriteLayer& layer : sprite.layers) {
        const Bitmap picture = PaintAt(*layer.sprite, size * layer.scale, wholeSize, layer.color ? layer.color : color);
        // Layers count y upward and bitmaps downward, in shares of the whole: 0.25 of 64 is 16
        // pixels.
        Place(whole, picture, Vec2{layer.at.x, -layer.at.y} * whole.Size(), layer.turn, layer.mirror);
    }
    return whole;
}

} // namespace

Bitmap PaintSprite(const Sprite& sprite, int size) { return PaintAt(sprite, float(size), float(size), std::nullopt); }

} // namespace orsk
