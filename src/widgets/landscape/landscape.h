#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

#include <optional>

namespace orsk {

class Camera;
class LevelMap;
class WalkableArea;

/// Draws all of a map that never moves. Its meshes are made when it is first drawn, so it is free with no window.
class Landscape final : public Drawable {
public:
    explicit Landscape(const LevelMap& shown);

    void Draw(WorldList& list) const override;

private:
    struct Meshes {
        bool coarse;
        SharedMesh flat;
        SharedMesh standing;
        SharedMesh water;
    };

    Meshes Make(bool coarse) const;

    Ref<const LevelMap> map;
    mutable std::optional<Meshes> meshes;
};

/// Adds the ground, water, bridges, spawn gates, scenery and light of a map, and returns their root. They are only
/// seen: castles, nodes and colliders are for the caller to add.
Object& BuildLandscape(Object& parent, const LevelMap& map);

/// Makes the main camera, in the view that shows the map in the present window.
Camera& AddMapCamera(const LevelMap& map);

/// Gives the scene the ground on which the hero walks.
WalkableArea& AddWalkableArea(Object& parent, const LevelMap& map);

} // namespace orsk
