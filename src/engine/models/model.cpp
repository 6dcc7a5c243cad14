/*
 * Reads a model's tree of pieces and derives its parts, clips, portrait and mesh from it through
 * `ModelAssembler`. Part lookups depend on `Loaded`, which fills the list in a pass that makes no
 * faces; the mesh waits until it is first asked for.
 */
#include "engine/models/model.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/models/model_assembler.h"
#include "engine/models/palette.h"

#include <algorithm>

namespace orsk {

static void Transfer(Archive& a, PortraitView& view) {
    if (a.BeginRecord()) {
        a("turn", view.turn)("pitch", view.pitch)("zoom", view.zoom);
        a.EndRecord();
    }
}

const SharedMesh& Model::GetMesh() const {
    // Once built the mesh is kept, so later changes to `root` do not reach it.
    if (!mesh) {
        Mesh fine = ModelAssembler(*this, ModelAssembler::Detail::Fine).mesh;
        fine.coarse = Share(ModelAssembler(*this, ModelAssembler::Detail::Coarse).mesh);
        mesh = Share(std::move(fine));
    }
    return mesh;
}

int Model::FindPart(int id) const {
    // Parts are matched by the hash of their name.
    const auto found = std::ranges::find(parts, id, &ModelPart::id);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

Vec3 Model::Socket(std::string_view name) const {
    const int index = FindPart(HashName(name));
    return index < 0 ? Vec3{} : parts[index].pivot;
}

void Model::Fields(Archive& a) {
    root.Fields(a);
    a("clips", clips)("portrait", ownPortrait);
}

void Model::Loaded() {
    ModelAssembler skeleton(*this, ModelAssembler::Detail::PartsOnly);
    parts = std::move(skeleton.parts);
    clips = skeleton.clips;
    portrait = skeleton.portrait.value_or(portrait);
}

void Model::Check(Problems& problems) const {
    // The walk is repeated because `Loaded` keeps neither faults nor colour names, and only a
    // `PartsOnly` pass gathers the latter.
    const ModelAssembler skeleton(*this, ModelAssembler::Detail::PartsOnly);
    for (const std::string& fault : skeleton.faults) {
        problems.Add("{0}", fault);
    }
    for (const std::string& color : skeleton.colorNames) {
        problems.Require(Palette::Find(color).has_value(), "no palette has the colour '{0}'", color);
    }
}

void RegisterModelAssets(AssetTypes& types) { types.Add<Model, Palette, ClipSet>(); }

} // namespace orsk
