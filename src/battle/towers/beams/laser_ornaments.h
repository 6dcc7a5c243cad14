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
    enum class PSLIST_TYPE { start, middle, end };
    /// The copies of one effect, in the order of the stretches.
    using PSList = std::vector<Ref<ParticleEffect>>;

    LaserOrnaments(Object& laser, const LaserTemplate& recipe) : owner(laser), data(recipe) {}

    /// While the beam is not `shining`, its effects follow it but die out.
    void Place(std::span<const LaserSegment> segments, bool shining);
    void Stop() { Place({}, false); }
    void Resize(float factor);

    /// Gives up the last copy of an effect, unless it is the only one. It is made again if the beam needs it.
    void RemoveLastByType(PSLIST_TYPE type);
    const PSList& GetByType(PSLIST_TYPE type) const { return psList[static_cast<int>(type)]; }
    /// One for each stretch, if the laser has any.
    Snapshot<BoxCollider> GetCollidersList() const;
    std::vector<Vec3> GetCollidersPosition(bool localPosition) const;
    int EmittingCount() const;

private:
    PSList& ListOf(PSLIST_TYPE type) { return psList[static_cast<int>(type)]; }
    ParticleEffect& CopyOf(PSList& copies, int index, const LaserTemplate::Ornament& ornament);
    void PlaceAtStarts(PSList& copies, const LaserTemplate::Ornament& ornament, std::span<const LaserSegment> segments,
                       bool shining);
    void PlaceEnds(std::span<const LaserSegment> segments, bool shining);
    void EmitTrail(std::span<const LaserSegment> segments);
    void PlaceColliders(std::span<const LaserSegment> segments);

    Object& owner;
    const LaserTemplate& data;
    std::array<PSList, 3> psList;
    PSList trails;
    std::vector<Ref<BoxCollider>> collidersList;
    float scale = 1;
    double nextMark = 0;
};

} // namespace orsk
