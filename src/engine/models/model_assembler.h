#pragma once

#include "engine/models/mesh_builder.h"
#include "engine/models/model.h"

#include <set>

namespace orsk {

/// Unfolds a model's tree of pieces, with their copies and the models that they reuse, into parts and a mesh.
class ModelAssembler {
public:
    enum class Detail { PartsOnly, Coarse, Fine };

    ModelAssembler(const Model& model, Detail wanted);

    Mesh mesh;
    std::vector<ModelPart> parts;
    const ClipSet* clips = nullptr;
    std::optional<PortraitView> portrait;
    std::set<std::string> colorNames;
    std::set<std::string> faults;

private:
    /// What a piece inherits from the one that carries it.
    struct Context {
        Frame frame;
        int part = 0;
        std::string_view color = "stone";
        float glow = 0;
        int level = 1;
        bool leftSide = false;
    };

    void AddModel(const Model& model, const Context& context);
    void AddPiece(const Piece& piece, Context context);
    void AddCopies(const Piece& piece, const Context& context);
    void AddCopy(const Piece& piece, Context context);
    void AddFaces(const Piece& piece, const Context& context);
    int DefinePart(const std::string& name, const Context& context);
    int FindPart(std::string_view name) const;

    Detail detail;
    const Model* body = nullptr;
    std::vector<Frame> partFrames;
    std::vector<const Model*> openModels;
    std::vector<const Piece::Recoloring*> recolorings;
};

} // namespace orsk
