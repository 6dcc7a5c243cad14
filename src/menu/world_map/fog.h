#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

#include <deque>

namespace orsk {

/// Canvas units to one unit of the world map.
inline constexpr float MapUnit = 75;

/// Where a widget's centre is on the world map, in its units.
Vec2 MapPosition(const Widget& widget);

/// The bank of clouds over the world map, and the clearings that grow in it.
class FogRevealManager final : public Fluent<FogRevealManager> {
public:
    float revealDuration = 0.5f;
    float defaultRevealRadius = 4;
    Ref<Widget> startRevealPosition;
    /// So many clearings exist at once; one more moves the oldest.
    int poolSize = 10;

    /// With the position and radius of a clearing that has finished growing.
    Event<Vec2, float> OnRevealComplete;

    void Reveal(Vec2 worldPos, float radius);
    /// How far a point lies outside the nearest clearing; below 0 inside one.
    float Depth(Vec2 worldPos) const;

private:
    struct Clearing {
        Vec2 center;
        float radius = 0;
        Tween growth;
    };

    void Update() override;
    void Draw(DrawList& list) const override;

    /// Oldest first. A deque, since a growing clearing's tween holds on to it.
    std::deque<Clearing> clearings;
};

} // namespace orsk
