#pragma once

#include "engine/ui/button.h"
#include "widgets/kit/theme.h"

namespace orsk {

/// A bevelled frame in the colour of a rarity, lit from behind. It is a button, which keeps still and silent while it
/// has no action; inside another button, let it pass taps.
class RarityFrame : public Fluent<RarityFrame, Button> {
public:
    RarityFrame();

    Color frameColor;
    /// Rings it with gold.
    bool selected = false;

    RarityFrame& SetRarity(RarityType rarity) { return frameColor = Theme::Get().Of(rarity), *this; }

protected:
    void Draw(DrawList& list) const override;
};

/// A square picture in a rarity frame. Its parts follow its size.
class ItemTile final : public Fluent<ItemTile, RarityFrame> {
public:
    explicit ItemTile(Picture picture);

    Image& icon;
    /// Along the bottom: "x20".
    Label& amount;
    /// In the top left corner: "Lv 3".
    Label& corner;

    ItemTile& Set(Picture picture, std::string_view amountText = {});
    /// Makes room along the bottom for a name of up to two lines, in place of an amount.
    ItemTile& Captioned();
    ItemTile& SetRarity(RarityType rarity) { return RarityFrame::SetRarity(rarity), *this; }
};

/// A tall card: a name, a picture, what it does on parchment, and room for a price or a button.
class CardFace final : public Fluent<CardFace, RarityFrame> {
public:
    CardFace();

    Label& title;
    Image& picture;
    /// Hide it for a card with no description.
    Box& sheet;
    Label& description;
    /// A row.
    Group& footer;

    CardFace& Set(std::string_view name, Picture sprite, std::string_view text);
    CardFace& SetRarity(RarityType rarity) { return RarityFrame::SetRarity(rarity), *this; }
};

/// Darkens its parent, with a padlock and a reason. It lets taps through unless it is made `Blocking`.
class LockOverlay final : public Fluent<LockOverlay, Box> {
public:
    explicit LockOverlay(std::string_view reason);

    Image& icon;
    Label& label;
};

/// An empty frame of a tile's size.
RarityFrame& AddRarityFrame(Object& parent, std::string name);
ItemTile& AddItemTile(Object& parent, std::string name, Picture picture = {});
CardFace& AddCard(Object& parent, std::string name);
LockOverlay& AddLockOverlay(Object& parent, std::string_view reason = {}, std::string name = "Lock");

} // namespace orsk
