#pragma once

#include "engine/effects/ramp.h"
#include "engine/scene/template.h"

namespace orsk {

class Effect;

/// The look and habits of a laser.
class LaserTemplate final : public Template {
public:
    struct Line {
        float width = 0.5f;
        std::vector<Color> colors{Color::White};
        float glow = 0.15f;
        /// Above 0 it crackles like lightning.
        float jag = 0;

        void Fields(Archive& a);
    };

    /// An effect on the beam. One that is reflected is repeated on each reflection.
    struct Ornament {
        Ref<const Effect> effect;
        float scale = 1;
        bool reflect = false;

        void Fields(Archive& a);
    };

    std::vector<Line> lines;
    /// Scales the lines and the effects.
    float size = 1;
    /// [bright, dark], in place of all its own colours.
    std::optional<std::array<Color, 2>> changeColor;
    Layer layer = Layer::Default;
    int layerOrderTo = 0;

    // Widths change in steps of 0.025 seconds.
    float overgrow = 0;
    float overgrowSpeed = 0.1f;
    float shrinkSpeed = 0.1f;
    /// How long it shrinks after a timed shot.
    float disableDelay = 0.2f;

    /// It ends this far above its end point.
    float endHeight = 2.5f;
    int bounces = 0;
    /// Of the ray to the pointer, and of the whole beam with its reflections.
    float maximumLength = 100;
    /// What stops the ray to the pointer.
    LayerMask layersToCollide;

    Ornament startVFX;
    Ornament middleVFX;
    Ornament endVFX;
    /// The end effect also shows where nothing is hit.
    bool useEndAlways = false;
    /// Marks what the beam hits, once in each interval.
    Ornament trailVFX;
    float trailInterval = 0.1f;
    /// Puts a box collider, which rays ignore, at the end of each stretch.
    bool generateColliders = false;
    float collidersRadius = 1;

    std::optional<Recoloring> Recolor() const;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

} // namespace orsk
