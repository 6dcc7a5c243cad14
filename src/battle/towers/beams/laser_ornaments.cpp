/*
 * Dresses a laser's path with particle effects and box colliders. `Place` receives the stretches
 * whenever the beam is shown, and creates copies only when a path needs more than there are.
 * Copies that a shorter path leaves over are stopped or disabled and kept for reuse. `shining`
 * decides whether effects emit; they are moved either way.
 */
#include "battle/towers/beams/laser_ornaments.h"

#include "engine/effects/particle_effect.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace orsk {
namespace {

void PlaceObject(Object& object, Vec3 position, Quat rotation) {
    object.SetPosition(position);
    object.SetRotation(rotation);
}

void StopFrom(const std::vector<Ref<ParticleEffect>>& copies, int first) {
    for (int index = first; index < Count(copies); ++index) {
        copies[index]->Stop();
    }
}

/// How many stretches bear the ornament.
int Reach(const LaserTemplate::Ornament& ornament, std::span<const LaserSegment> segments) {
    // For three stretches this is 3 with `reflect` and 1 without. A missing effect gives 0, which
    // keeps callers from reaching `CopyOf` with nothing to copy.
    return !ornament.effect ? 0 : ornament.reflect ? Count(segments) : Min(Count(segments), 1);
}

} // namespace

void LaserOrnaments::Place(std::span<const LaserSegment> segments, bool shining) {
    PlaceAtStarts(ListOf(PSLIST_TYPE::start), data.startVFX, segments, shining);
    PlaceAtStarts(ListOf(PSLIST_TYPE::middle), data.middleVFX, segments, shining);
    PlaceEnds(segments, shining);
    if (shining) {
        EmitTrail(segments);
    }
    // Does not depend on `shining`, so the colliders also follow a beam that is shrinking.
    if (data.generateColliders) {
        PlaceColliders(segments);
    }
}

// Existing effects are rescaled at once, and `scale` is kept for copies made later. After factors
// of 2 and 1.5, a new copy starts at 3 times its template size.
void LaserOrnaments::Resize(float factor) {
    scale *= factor;
    RescaleEffects(owner, factor);
}

void LaserOrnaments::RemoveLastByType(PSLIST_TYPE type) {
    // The first copy always stays. A removed one is made anew if a later path needs it.
    if (PSList& copies = ListOf(type); Count(copies) > 1) {
        copies.back()->object.Destroy();
        copies.pop_back();
    }
}

ParticleEffect& LaserOrnaments::CopyOf(PSList& copies, int index, const LaserTemplate::Ornament& ornament) {
    // Fills the list up to the index, so asking for index 2 of an empty list makes three copies.
    while (Count(copies) <= index) {
        const Wiring wiring;
        ParticleEffect& copy =
            AttachEffect(owner, ornament.effect->AssetName(), {}, ornament.scale * data.size * scale);
        copy.object.layer = owner.layer;
        // Emission is left to the placing methods, which know whether the beam shines.
        copy.playOnEnable = false;
        copy.sortOrder += data.layerOrderTo;
        if (data.changeColor) {
            copy.recoloring = data.Recolor();
        }
        copies.emplace_back(copy);
    }
    return *copies[index];
}

// Without `reflect`, the only copy sits at the start of the first stretch, which is the fire
// point.
void LaserOrnaments::PlaceAtStarts(PSList& copies, const LaserTemplate::Ornament& ornament,
                                   std::span<const LaserSegment> segments, bool shining) {
    const int count = Reach(ornament, segments);
    for (int index = 0; index < count; ++index) {
        ParticleEffect& copy = CopyOf(copies, index, ornament);
        PlaceObject(copy.object, segments[index].from, segments[index].Along());
        copy.SetEmitting(shining);
    }
    StopFrom(copies, count);
}

void LaserOrnaments::PlaceEnds(std::span<const LaserSegment> segments, bool shining) {
    PSList& endPSList = ListOf(PSLIST_TYPE::end);
    const int count = Reach(data.endVFX, segments);
    for (int index = 0; index < count; ++index) {
        // Without `reflect`, the only copy belongs at the far end of the whole path: of three
        // stretches, the third.
        const LaserSegment& segment = data.endVFX.reflect ? segments[index] : segments.back();
        ParticleEffect& copy = CopyOf(endPSList, index, data.endVFX);
        PlaceObject(copy.object, segment.to, segment.IntoSurface());
        // A stretch that ends in the open has no normal and gets no end effect, unless the
        // template asks for one always.
        copy.SetEmitting(shining && (segment.normal || data.useEndAlways));
    }
    StopFrom(endPSList, count);
}

void LaserOrnaments::EmitTrail(std::span<const LaserSegment> segments) {
    if (Time::PreciseNow() < nextMark) {
        return;
    }
    // Counted from now, not from the last due time, so a pause is not followed by a burst of
    // marks.
    nextMark = Time::PreciseNow() + data.trailInterval;
    for (const LaserSegment& segment : segments.first(Reach(data.trailVFX, segments))) {
        if (segment.normal) {
            // One effect serves the whole trail, emitting a single particle at each place that was
            // hit.
            CopyOf(trails, 0, data.trailVFX).EmitOne(segment.to, segment.IntoSurface());
        }
    }
}

void LaserOrnaments::PlaceColliders(std::span<const LaserSegment> segments) {
    while (Count(collidersList) < Count(segments)) {
        Object& holder = owner.AddChild("Collider");
        holder.layer = Layer::IgnoreRays;
        collidersList.emplace_back(holder.Add<BoxCollider>(Vec3::All(data.collidersRadius)));
    }
    for (int index = 0; index < Count(collidersList); ++index) {
        // There is one box for each stretch, at its end. When a path shrinks from three stretches
        // to one, the other two boxes are switched off, and `GetCollidersList` leaves them out.
        collidersList[index]->SetEnabled(index < Count(segments));
        if (index < Count(segments)) {
            PlaceObject(collidersList[index]->object, segments[index].to, segments[index].IntoSurface());
        }
    }
}

Snapshot<BoxCollider> LaserOrnaments::GetCollidersList() const {
    Snapshot<BoxCollider> inUse;
    for (BoxCollider* collider : collidersList) {
        if (collider->IsEnabled()) {
            inUse.Add(*collider);
        }
    }
    return inUse;
}

// Covers only the boxes in use, in path order; local positions are relative to each box's parent.
std::vector<Vec3> LaserOrnaments::GetCollidersPosition(bool localPosition) const {
    std::vector<Vec3> positions;
    for (const BoxCollider& collider : GetCollidersList()) {
        positions.push_back(localPosition ? collider.object.LocalPosition() : collider.Position());
    }
    return positions;
}

int LaserOrnaments::EmittingCount() const {
    // Searches below the owner instead of the lists, so effects attached there by other code count
    // too.
    const auto effects = owner.GetAllInChildren<ParticleEffect>();
    return static_cast<int>(std::ranges::count_if(effects, &ParticleEffect::IsEmitting));
}

} // namespace orsk
