#pragma once

#include "engine/animation/clip.h"
#include "engine/models/piece.h"
#include "engine/render/portrait.h"

namespace orsk {

class AssetTypes;

/// A named piece of a model: a limb that clips move, a turret to aim, or a bare socket such as "muzzle".
struct ModelPart {
    std::string name;
    int id = 0;
    /// Always an earlier part; -1 for "root", which is the first.
    int parent = -1;
    /// At rest, in the model's space.
    Vec3 pivot;
    /// How much the part was scaled, which also scales the distances that clips move it.
    float size = 1;
};

/// A figure, building or prop made of simple shapes. Forward is +z and it stands on y = 0. See docs/models.md.
class Model final : public Asset {
public:
    /// Built on first use. Its vertices are in the model's space, at rest.
    const SharedMesh& GetMesh() const;
    const Bounds& GetBounds() const { return GetMesh()->bounds; }

    /// The height at which a health bar clears it on screen; creatures are drawn leaning, and so look taller.
    float OverheadHeight() const { return GetBounds().max.y * (IsCreature() ? 1.35f : 1.05f); }

    const std::vector<ModelPart>& Parts() const { return parts; }
    /// An index into `Parts`, or -1.
    int FindPart(int id) const;
    bool HasPart(std::string_view name) const { return FindPart(HashName(name)) >= 0; }
    /// Where a named part or socket rests, in the model's space; the origin when there is none.
    Vec3 Socket(std::string_view name) const;

    /// Its own, or else those of the `model` that it starts from. Null for one that stands still.
    const ClipSet* Clips() const { return clips; }
    /// Whether it has clips for an animator to choose between.
    bool IsCreature() const { return clips && !clips->States().empty(); }
    bool HasClipEvent(std::string_view clipName, std::string_view eventName) const {
        return clips && clips->HasEvent(clipName, eventName);
    }

    /// How it sits for its picture. Handed down like the clips.
    PortraitView portrait;
    /// What content wrote.
    Piece root;

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;

private:
    friend class ModelAssembler;

    Ref<const ClipSet> clips;
    std::optional<PortraitView> ownPortrait;
    std::vector<ModelPart> parts;
    mutable SharedMesh mesh;
};

void RegisterModelAssets(AssetTypes& types);

} // namespace orsk
