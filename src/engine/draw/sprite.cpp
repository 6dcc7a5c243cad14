/*
 * Gets sprites from content records, SVG files and models, and checks them. Registration hooks the
 * SVG loader to its file ending, and adds a rule that reports a missing font along with the
 * content's other problems. Portraits are made when first asked for, and then found again by name.
 */
#include "engine/draw/sprite.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/font.h"
#include "engine/draw/svg_reader.h"
#include "engine/models/model.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr int DeepestNesting = 8;
constexpr float LargestLayerScale = 2;

// The depth is tested before the layers, which ends the recursion when a sprite contains itself.
// Counting from 0, eight levels of layers pass and a ninth fails.
bool NestsTooDeep(const Sprite& sprite, int depth) {
    return depth > DeepestNesting || std::ranges::any_of(sprite.layers, [&](const SpriteLayer& layer) {
               return layer.sprite && NestsTooDeep(*layer.sprite, depth + 1);
           });
}

void LoadSvgFile(const std::string& path, std::string text, Problems& problems) {
    // "shop/coin.svg" becomes "coin". Folders do not count, so equal file names in two folders
    // clash.
    std::string name = path.substr(path.rfind('/') + 1);
    name.erase(name.rfind('.'));
    problems.Require(!Assets::Find<Sprite>(name), "another sprite is already named '{0}'", name);
    ReadSvg(std::move(text), Assets::Create<Sprite>(std::move(name)), problems);
}

} // namespace

void Transfer(Archive& a, SpriteLayer& layer) {
    // A bare text is the sprite's name, and the other fields keep their defaults. Writing produces
    // a record.
    if (a.IsReading() && a.Peek() == Archive::Shape::Text) {
        Transfer(a, layer.sprite);
    } else if (a.BeginRecord()) {
        a.Require("sprite", layer.sprite)("color", layer.color)("at", layer.at)("scale", layer.scale);
        a("turn", layer.turn)("mirror", layer.mirror);
        a.EndRecord();
    }
}

const Sprite& Sprite::PortraitOf(const Model& model) {
    const std::string name = "portrait of " + model.AssetName();
    Sprite* portrait = Assets::Find<Sprite>(name);
    if (!portrait) {
        portrait = &Assets::Create<Sprite>(name);
        portrait->model = model;
    }
    return *portrait;
}

void Sprite::Fields(Archive& a) {
    a("layers", layers)("color", color)("model", model)("zoom", zoom)("size", size)("border", border);
}

void Sprite::Check(Problems& problems) const {
    // An SVG sprite has neither layers nor a model, and `ReadSvg` has already reported on it.
    if (!svg.empty()) {
        return;
    }
    // Fails when both are given and when neither is.
    problems.Require(layers.empty() == bool(model), "a sprite has either layers or a model");
    problems.Require(size.x > 0 && size.y > 0 && zoom > 0, "its size and zoom must be above 0");
    problems.Require(!NestsTooDeep(*this, 0), "it is a layer of itself");
    for (const SpriteLayer& layer : layers) {
        problems.Require(layer.sprite && layer.scale > 0 && layer.scale <= LargestLayerScale,
                         "a layer needs a sprite, and a scale above 0 and at most {0}", LargestLayerScale);
    }
}

void RegisterSpriteAssets(AssetTypes& types) {
    types.Add<Sprite>();
    types.AddFiles(".svg", LoadSvgFile);
    types.AddRule("fonts", [](Problems& problems) {
        if (const std::optional<std::string> problem = Font::Problem()) {
            problems.Add("{0}", *problem);
        }
    });
}

} // namespace orsk
