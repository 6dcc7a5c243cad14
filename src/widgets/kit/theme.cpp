/*
 * Reads the theme from data, reports gaps in its tables and hands it out through `Theme::Get`. The
 * asset type has to be registered before the first `Get`, which looks the theme up by name and
 * keeps the reference for later calls.
 */
#include "widgets/kit/theme.h"

#include "core/rarity/rarity_type.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"

namespace orsk {
namespace {

template <class Key, class Value> void RequireAll(const OrderedMap<Key, Value>& table, Problems& problems) {
    // Walks the enum and not the table, so that a value with no entry in the data is reported by
    // its own key.
    for (const Key key : EnumValues<Key>()) {
        problems.Require(table.Contains(key), "has no entry for {0}", key);
    }
}

} // namespace

void Theme::Text::Fields(Archive& a) { a.Require("size", size)("color", color)("outlined", outlined); }

const Theme& Theme::Get() {
    static Ref<const Theme> theme;
    if (!theme) {
        theme = Assets::Get<Theme>("Theme");
    }
    return *theme;
}

Color Theme::Of(RarityType rarity) const { return rarities.ValueOr(rarity); }

void Theme::Fields(Archive& a) {
    a("backdrop", backdrop)("panel", panel)("inset", inset)("trim", trim)("parchment", parchment)("wood", wood);
    a("outline", outline)("dim", dim)("good", good)("bad", bad)("tones", tones)("rarities", rarities);
    a("texts", texts)("smallestText", smallestText);
    a("smallGap", smallGap)("gap", gap)("largeGap", largeGap)("padding", padding)("margin", margin);
    a("radius", radius)("outlineWidth", outlineWidth)("buttonHeight", buttonHeight)("iconSize", iconSize);
    a("tileSize", tileSize)("barHeight", barHeight)("dialogWidth", dialogWidth)("cardSize", cardSize);
    a("popSeconds", popSeconds)("clickSound", clickSound)("starIcon", starIcon)("lockIcon", lockIcon);
}

void Theme::Check(Problems& problems) const {
    RequireAll(tones, problems);
    RequireAll(rarities, problems);
    RequireAll(texts, problems);
}

// An empty name gives null without a lookup, so callers can pass "" for no picture.
Picture::Picture(std::string_view name) : sprite(name.empty() ? nullptr : &Sprite::Named(name)) {}

void RegisterThemeAssets(AssetTypes& types) {
    types.Add<Theme>();
    // The same name that `Theme::Get` asks for; the two have to change together.
    types.Require<Theme>("Theme");
}

} // namespace orsk
