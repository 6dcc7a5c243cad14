#pragma once

#include "engine/base/ordered_map.h"
#include "engine/data/asset.h"
#include "engine/draw/draw_list.h"

namespace orsk {

class AssetTypes;
enum class RarityType;

/// What a button, a bar or a tag means: green, amber, blue, red, purple, slate, wood and grey.
enum class Tone { Confirm, Action, Premium, Danger, Magic, Neutral, Wood, Disabled };

enum class TextStyle {
    Title,
    /// Gold, over a section.
    Heading,
    Button,
    /// An amount or a name that should stand out.
    Strong,
    Body,
    Small,
    /// Small and pale, for hints.
    Muted,
    /// Dark, for parchment.
    Ink,
};

/// The sort orders of canvases, and of widgets that rise above theirs.
struct Order {
    static constexpr int Hud = 0, Screen = 10, Dialog = 20, Popup = 30, Tutorial = 40, Toast = 50, Loading = 60,
                         Developer = 70;
};

/// Every colour, size and spacing of the interface. Lengths are in canvas units.
class Theme final : public Asset {
public:
    struct Text {
        float size = 32;
        Color color;
        bool outlined = true;

        void Fields(Archive& a);
    };

    static const Theme& Get();

    Color backdrop, panel, inset, trim, parchment, wood;
    /// Around every shape and letter.
    Color outline;
    /// Over whatever lies behind a dialog.
    Color dim;
    /// For a number that is good or bad news.
    Color good, bad;

    float smallGap = 0, gap = 0, largeGap = 0;
    /// Inside a panel, and between a screen's content and its edge.
    float padding = 0, margin = 0;
    float radius = 0, outlineWidth = 0;
    float buttonHeight = 0, iconSize = 0, tileSize = 0, barHeight = 0, dialogWidth = 0;
    Vec2 cardSize;
    /// No text shrinks below this.
    float smallestText = 0;
    float popSeconds = 0;

    std::string clickSound;
    Ref<const Sprite> starIcon, lockIcon;

    Color Of(Tone tone) const { return tones.ValueOr(tone); }
    Color Of(RarityType rarity) const;
    Text Of(TextStyle style) const { return texts.ValueOr(style); }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    OrderedMap<Tone, Color> tones;
    OrderedMap<RarityType, Color> rarities;
    OrderedMap<TextStyle, Text> texts;
};

/// A sprite, however the caller has it: by name, by reference or by pointer. Null or "" is none.
struct Picture {
    Picture(const Sprite* picture = nullptr) : sprite(picture) {}
    Picture(std::nullptr_t) {}
    Picture(const Sprite& picture) : sprite(&picture) {}
    Picture(const Ref<const Sprite>& picture) : sprite(picture.Get()) {}
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    const Sprite* sprite = nullptr;
};

void RegisterThemeAssets(AssetTypes& types);

} // namespace orsk
