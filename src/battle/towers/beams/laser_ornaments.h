#pragma once

#include "battle/towers/beams/laser_template.h"

#include <span>

namespace orsk {

class BoxCollider;
class ParticleEffect;

/// One straight stretch of a beam.
struct LaserSegment {
    Vec3 from;
    Vec3 to;
    /// Of what it ends on; none when it runs out in the air.
    std::optional<Vec3> normal;

    Quat Along() const { return Quat::LookAlong(to - from); }
    Quat IntoSurface() const { return Quat::LookAlong(normal ? -*normal : from - to); }
};

/// The effects, marks and colliders along a beam. Each is made when first needed, and rests when not.
class LaserOrnaments {
public:
    LaserOrnaments(Object& laser, const LaserTemplate& recipe) : owner(laser), data(recipe) {}

    /// While the beam is not `shining`, its effects follow it but die out.
    void Place(std::span<const LaserSegment> segments, bool shining);
    void Stop() { Place({}, false); }

    /// One for each stretch, if the laser has any.
    Snapshot<BoxCollider> GetCollidersList() const;
    int EmittingCount() const;

private:
    /// The copies of one effect.
    using PSList = std::vector<Ref<ParticleEffect>>;

    ParticleEffect& CopyOf(PSList& copies, int index, const LaserTemplate::Ornament& ornament);
    void PlaceAtStarts(PSList& copies, const LaserTemplate::Ornament& ornament, std::span<const LaserSegment> segments,
                       bool shining);
    void PlaceEnds(std::span<const LaserSegment> segments, bool shining);
    void EmitTrail(std::span<const LaserSegment> segments);
    void PlaceColliders(std::span<const LaserSegment> segments);

    Object& owner;
    const LaserTemplate& data;
    PSList startPSList;
    PSList middlePSList;
    PSList endPSList;
    PSList trails;
    std::vector<Ref<BoxCollider>> collidersList;
    double nextMark = 0;
};

} // namespace orsk
