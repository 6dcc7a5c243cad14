/*
 * Walks a model's tree depth first and flattens it into named parts plus either a mesh or the
 * colour names in use. Each piece settles what it inherits, places its copies, and each copy adds
 * its faces before descending into a reused model and its children. Inherited state travels down
 * by value in a `Context`, while the stacks of open models and recolorings are shared by the whole
 * walk and must be popped as it returns.
 */
#include "engine/models/model_assembler.h"

#include "engine/models/palette.h"

#include <algorithm>

namespace orsk {
namespace {

// Multiplied on the right it flips the carrier's own x axis, so a piece at x = 0.5 gets its twin
// at x = -0.5.
constexpr Frame Mirror{.x = {-1, 0, 0}};
/// The coarse mesh leaves out a piece whose longest side is shorter than this.
constexpr float SmallestCoarsePiece = 0.36f;

/// "arm_r" is "arm_l" in a mirror.
std::string SidedName(std::string name, bool leftSide) {
    if (leftSide && name.ends_with("_r")) {
        name.back() = 'l';
    }
    return name;
}

/// Adds what can be made out from the game's camera: no trifles, and no undersides.
void AppendCoarse(Mesh& mesh, const Mesh& piece) {
    const Vec3 size = piece.bounds.Size();
    if (Max(size.x, Max(size.y, size.z)) < SmallestCoarsePiece) {
        return;
    }
    for (std::size_t index = 0; index < piece.vertices.size(); index += 3) {
        const MeshVertex* corners = &piece.vertices[index];
        // Drops faces that point within about 18 degrees of straight down.
        if (corners[0].normal.y > -0.95f) {
            mesh.AddTriangle(corners[0].position, corners[1].position, corners[2].position, corners[0].paint,
                             corners[1].paint, corners[2].paint);
        }
    }
}

} // namespace

ModelAssembler::ModelAssembler(const Model& model, Detail wanted) : detail(wanted) {
    // The root has to come first, because a default `Context` hangs pieces on part 0.
    DefinePart("root", {.part = -1});
    AddModel(model, {});
}

void ModelAssembler::AddModel(const Model& model, const Context& context) {
    // Only models still open count, so the same model may be reused side by side but not inside
    // itself.
    if (std::ranges::count(openModels, &model) > 0) {
        faults.insert(Format("the model '{0}' contains itself", model.AssetName()));
        return;
    }
    // A reused model hands these down only when it is the whole's body, not when it is carried as a piece.
    if (openModels.empty() || (openModels.back() == body && body->root.model == &model)) {
        body = &model;
        clips = clips ? clips : model.Clips();
        portrait = portrait ? portrait : model.ownPortrait;
    }
    openModels.push_back(&model);
    AddPiece(model.root, context);
    openModels.pop_back();
}

void ModelAssembler::AddPiece(const Piece& piece, Context context) {
    // A level of 0 keeps the inherited one. A piece outside its range takes its children with it.
    context.level = piece.level > 0 ? piece.level : context.level;
    if (context.level < piece.from || context.level > piece.upTo) {
        return;
    }
    context.color = piece.color.empty() ? context.color : piece.color;
    context.glow = piece.glow.value_or(context.glow);
    recolorings.push_back(&piece.recolor);
    AddCopies(piece, context);
    if (piece.mirror) {
        context.frame = context.frame * Mirror;
        // Toggled rather than set, since a mirror inside a mirror is the right side again.
        context.leftSide = !context.leftSide;
        AddCopies(piece, context);
    }
    recolorings.pop_back();
}

void ModelAssembler::AddCopies(const Piece& piece, const Context& context) {
    Context copy = context;
    Frame carrier = context.frame;
    // The host must already have been walked. A sided host such as "hand_l" was stored with its
    // mirrored frame, so only an unsided one is mirrored here.
    if (!piece.on.empty()) {
        const std::string host = SidedName(piece.on, context.leftSide);
        copy.part = FindPart(host);
        if (copy.part < 0) {
            faults.insert(Format("no earlier piece is named '{0}'", host));
            return;
        }
        // A part in the middle has no twin, so the mirror image goes on the part itself.
        carrier = context.leftSide && host == piece.on ? partFrames[copy.part] * Mirror : partFrames[copy.part];
    }
    for (int spoke = 0; spoke < piece.ring; ++spoke) {
        const float angle = 360.f * static_cast<float>(spoke) / static_cast<float>(piece.ring);
        for (int index = 0; index < piece.repeat; ++index) {
            const Pose pose{piece.at + piece.step * static_cast<float>(index), Quat::Euler(piece.turn), piece.scale};
            // The spoke's turn stands left of the pose, so it swings the whole row of repeats
            // about the carrier's y axis: in a ring of 4, spoke 1 brings a piece from +z round to
            // +x.
            copy.frame = carrier * Frame::Of({.rotation = Quat::Euler(0, angle, 0)}) * Frame::Of(pose);
            AddCopy(piece, copy);
        }
    }
}

void ModelAssembler::AddCopy(const Piece& piece, Context context) {
    if (!piece.name.empty()) {
        // Defined before the faces and children, which take this index as their part.
        context.part = DefinePart(SidedName(piece.name, context.leftSide), context);
    }
    AddFaces(piece, context);
    if (piece.model) {
        AddModel(*piece.model, context);
    }
    for (const Piece& child : piece.pieces) {
        AddPiece(child, context);
    }
}

void ModelAssembler::AddFaces(const Piece& piece, const Context& context) {
    std::string color(context.color);
    // Runs from the innermost piece outwards, each step seeing the last result: "stone" made
    // "wood" by the piece and "wood" made "gold" by its carrier ends as "gold".
    for (auto recoloring = recolorings.rbegin(); recoloring != recolorings.rend(); ++recoloring) {
        color = (*recoloring)->ValueOr(color, color);
    }
    if (detail == Detail::PartsOnly) {
        colorNames.insert(color);
        return;
    }
    const std::optional<Solid> shape = piece.MakeShape(detail == Detail::Fine);
    if (!shape) {
        return;
    }
    const Paint paint{Palette::Find(color).value_or(Color::Magenta), context.glow, context.part};
    Mesh faces;
    // Coarse faces go to a mesh of their own first, to be measured. In fine detail that mesh stays
    // empty and `AppendCoarse` adds nothing.
    AddShape(detail == Detail::Fine ? mesh : faces, *shape, context.frame, paint);
    AppendCoarse(mesh, faces);
}

int ModelAssembler::DefinePart(const std::string& name, const Context& context) {
    // Copies of a named piece, as in a ring, move as one.
    if (const int known = FindPart(name); known >= 0) {
        return known;
    }
    // Size is the cube root of the volume: scales of 1, 2 and 4 multiply to 8 and give 2.
    parts.push_back(
        {name, HashName(name), context.part, context.frame.origin, std::cbrt(std::abs(context.frame.Volume()))});
    // Kept in step with `parts`, so one index serves both.
    partFrames.push_back(context.frame);
    return Count(parts) - 1;
}

int ModelAssembler::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &ModelPart::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

} // namespace orsk
