#pragma once

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/render/world_list.h"

namespace orsk {

class Effect;
class Model;
class Object;
class Sprite;
struct MapSpot;

/// The strength and look of one kind of a map's spots. The asset bears the kind's name.
class AreaDefinition final : public Asset {
public:
    /// Damage or healing for each beat or hit, or the factor on a speed, a pace or a chance.
    float strength = 0;
    /// Between two beats, or how long a burst of speed lasts.
    float seconds = 1;
    /// How far it acts, where that is not the spot's radius.
    std::optional<float> reach;

    Color color;
    std::optional<Stamp> stamp;
    /// Hangs over it, and says what it does.
    Ref<const Sprite> badge;
    float badgeHeight = 3;
    // Both are made for a radius of 3, and scaled to the spot's.
    Ref<const Model> model;
    Ref<const Effect> effect;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Makes the area of a spot, switched on or not as the spot says.
Object& AddArea(Object& parent, const MapSpot& spot);
/// Makes the areas of the level's map. Those that wait for a card go under the layout's anchors.
void BuildMapAreas();

/// Switches a waiting area or totem on, with a flourish, and takes it from its anchor so that no card draws it again.
void ActivateAndDetach(Object& waiting);
/// As many as there are, up to `count`.
void ActivateRandomChildren(Object& anchor, int count);

} // namespace orsk
