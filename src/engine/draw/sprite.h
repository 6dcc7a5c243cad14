#pragma once

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <vector>

namespace orsk {

class AssetTypes;
class Model;
class Sprite;

/// One picture in a composed sprite. In content it is a record, or just the picture's name.
struct SpriteLayer {
    Ref<const Sprite> sprite;
    /// Replaces `currentColor` in the picture.
    std::optional<Color> color;
    /// From the centre, in shares of the whole, y up.
    Vec2 at;
    float scale = 1;
    /// Degrees, anticlockwise.
    float turn = 0;
    bool mirror = false;
};

void Transfer(Archive& a, SpriteLayer& layer);

/// A picture for the interface: an SVG file, a portrait of a model, or layers of other sprites. It only describes the
/// picture; the renderer makes the pixels when they are first drawn. See docs/pictures.md.
class Sprite final : public Asset {
public:
    /// The file's text, for a sprite that is one.
    std::string svg;
    /// What `currentColor` stands for, unless a layer says otherwise.
    std::optional<Color> color;
    /// Whether it gets the outline and the shading that all icons share.
    bool embossed = false;

    Ref<const Model> model;
    /// 1 shows the whole model; more closes in on its top, and about 1.7 is head and shoulders.
    float zoom = 1;

    /// Bottom first.
    std::vector<SpriteLayer> layers;

    /// The natural size in canvas units.
    Vec2 size{100, 100};
    /// The edges that keep their size when it is drawn sliced: left and right, then bottom and top.
    Vec2 border;

    float Aspect() const { return size.x / size.y; }

    /// For a name that the code itself relies on.
    static const Sprite& Named(std::string_view name) { return Assets::Get<Sprite>(name); }
    /// The whole model's portrait, for one that content does not name.
    static const Sprite& PortraitOf(const Model& model);

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterSpriteAssets(AssetTypes& types);

} // namespace orsk
