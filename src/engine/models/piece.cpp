/*
 * Passes a piece's fields through an archive and turns its shape fields into a solid. Fields hands
 * over the members and reports values that break the limits. MakeShape picks the one shape that is
 * set and then applies taper and lean, so both work the same way on every kind of shape.
 */
#include "engine/models/piece.h"

#include "engine/data/archive.h"
#include "engine/models/model.h"

namespace orsk {
namespace {

/// [x, z], or one number for both.
void ReadTaper(Archive& a, Vec2& taper) {
    if (a.EnterField("taper", false)) {
        if (a.Peek() == Archive::Shape::Number) {
            a.Value(taper.x);
            // A single 0.5 becomes {0.5, 0.5}, which narrows x and z alike.
            taper.y = taper.x;
        } else {
            Transfer(a, taper);
        }
        a.Leave();
    }
}

// The first shape that is set wins, in the order of these tests; Fields reports a piece with more
// than one. Only the box takes the bevel.
std::optional<Solid> UntaperedShape(const Piece& piece, bool bevelled) {
    if (piece.box) {
        return Solid::Box(*piece.box, bevelled ? piece.bevel : 0);
    }
    if (piece.wedge) {
        return Solid::Wedge(*piece.wedge);
    }
    if (piece.cylinder) {
        return Solid::Cylinder(piece.cylinder->x, piece.cylinder->y, piece.sides);
    }
    if (piece.cone) {
        return Solid::Cone(piece.cone->x, piece.cone->y, piece.sides);
    }
    if (piece.sphere) {
        return Solid::Sphere(*piece.sphere, piece.sides);
    }
    if (!piece.lathe.empty()) {
        return Solid::Lathe(piece.lathe, piece.sides);
    }
    if (!piece.extrude.empty()) {
        return Solid::Extrusion(piece.extrude, piece.depth);
    }
    return std::nullopt;
}

} // namespace

void Piece::Fields(Archive& a) {
    a("name", name)("on", on)("at", at)("turn", turn)("scale", scale);
    a("box", box)("wedge", wedge)("cylinder", cylinder)("cone", cone)("sphere", sphere)("lathe", lathe);
    a("extrude", extrude)("depth", depth)("sides", sides)("bevel", bevel)("lean", lean);
    ReadTaper(a, taper);
    a("model", model)("color", color)("glow", glow)("recolor", recolor);
    a("mirror", mirror)("ring", ring)("repeat", repeat)("step", step);
    a("level", level)("from", from)("upTo", upTo)("pieces", pieces);

    // Each `!!` gives 0 or 1, so the sum counts shapes: a box and a sphere make 2 and fail. A
    // lathe or an extrusion counts from its first point on.
    const int shapes = !!box + !!wedge + !!cylinder + !!cone + !!sphere + !lathe.empty() + !extrude.empty();
    if (shapes > 1) {
        a.Fail("a piece has one shape at most");
    }
    if (sides < 3 || ring < 1 || repeat < 1) {
        a.Fail("a piece needs at least 3 sides and 1 copy");
    }
    // Each number is held to the limit by itself, so a ring of 256 repeated 256 times still
    // passes.
    if (constexpr int Most = 256; sides > Most || ring > Most || repeat > Most) {
        a.Fail("a piece has too many sides or copies");
    }
}

std::optional<Solid> Piece::MakeShape(bool bevelled) const {
    std::optional<Solid> shape = UntaperedShape(*this, bevelled);
    if (shape) {
        // This comes on top of any taper built into the shape: a wedge's ridge has no width left
        // to scale, but it still shifts with the lean.
        shape->Taper(taper, lean);
    }
    return shape;
}

} // namespace orsk
