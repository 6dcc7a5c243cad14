#pragma once

#include "engine/ui/graphics.h"
#include "widgets/kit/theme.h"

namespace orsk {

// ---- Invisible, with the theme's gap between their children

Group& AddRow(Object& parent, std::string name = "Row");
Group& AddColumn(Object& parent, std::string name = "Column");
/// Spans its parent's width. With 0 columns it has as many as fit.
Group& AddGrid(Object& parent, std::string name, Vec2 cell, int columns = 0);
/// Takes up the room to spare in a row or column.
Group& AddSpacer(Object& parent);

// ---- Surfaces. Each is a padded column until it is told `.Row()`.

/// Slate in a frame of wood and gold.
Box& AddPanel(Object& parent, std::string name);
/// A dark well, sunk into a panel.
Box& AddInset(Object& parent, std::string name);
/// A raised slab of slate: an entry of a list, or a section of a page.
Box& AddPlate(Object& parent, std::string name);
/// For text in `TextStyle::Ink`.
Box& AddParchment(Object& parent, std::string name);

/// A dark capsule that holds a row, readable over the world.
Box& AddPill(Object& parent, std::string name);
/// A line across a column.
Box& AddDivider(Object& parent);
/// Dims the whole window and swallows taps.
Box& AddBackdrop(Object& parent, std::string name = "Backdrop");
/// Covers the whole window with the wall that pages stand on.
Box& AddWall(Object& parent, std::string name = "Wall");

/// A title on a banner with folded ends.
class Ribbon final : public Fluent<Ribbon> {
public:
    Ribbon(std::string_view text, Tone colour);

    Label& label;
    Tone tone;

private:
    void Draw(DrawList& list) const override;
};

Ribbon& AddRibbon(Object& parent, std::string name, std::string_view text, Tone tone = Tone::Danger);

/// A word on a small coloured capsule: "NEW", "x2", "Epic".
class Chip final : public Fluent<Chip, Box> {
public:
    Chip(std::string_view text, Color fill);

    Label& label;

    Chip& SetFill(Color fill);
};

Chip& AddChip(Object& parent, std::string name, std::string_view text, Tone tone = Tone::Danger);

/// A picture in a square, of the theme's icon size unless another is given.
Image& AddIcon(Object& parent, std::string name, Picture picture = {}, float size = 0);

} // namespace orsk
