#pragma once

#include "core/rarity/rarity_type.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class Chip;
class IconValue;

/// A tower, spell or hero, large and lit, with its rarity, level and power.
class Showcase final : public Fluent<Showcase, RarityFrame> {
public:
    Showcase();

    Image& light;
    Image& picture;
    Label& levelText;

    /// Without a backdrop of its own, the light has the colour of the rarity.
    void Show(Picture sprite, Picture backdrop, RarityType rarity);
    /// Nothing hides it.
    void SetPower(std::optional<float> value);
    /// Makes the picture leap, with sparks, a word and a sound.
    void Celebrate(std::string_view word, std::string_view sound = "Upgrade");

private:
    Chip& rarityChip;
    IconValue& power;
    Label& cheer;
};

inline Showcase& AddShowcase(Object& parent) { return AddWidget<Showcase>(parent, "Showcase"); }

} // namespace orsk
