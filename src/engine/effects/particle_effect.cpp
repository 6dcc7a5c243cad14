/*
 * Plays effects without storing particles: a run holds only the start, stop and seed of a stretch
 * of births, and Draw works out from these who is alive and how old. Play and EmitOne add runs,
 * Stop and SetLooping move the end of the open one, and LateUpdate drops runs whose last particle
 * is gone and then carries out the ending. Trailing emitters also need the path that LateUpdate
 * records, to find where the object was at each birth. On the content side, Loaded works out the
 * afterlife and the trailing flag that all this relies on.
 */
#include "engine/effects/particle_effect.h"

#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/effects/particle.h"

#include <algorithm>

namespace orsk {
namespace {

/// How long a steady particle takes to come and to go.
constexpr float SteadyFade = 0.25f;
// Infinity is later than any clock reading, so an endless run needs no special case in
// comparisons.
constexpr double Never = std::numeric_limits<double>::infinity();
/// No effect reaches further from its object, at scale 1.
constexpr float Reach = 25;
constexpr int FewestWaypoints = 16;
/// A trail keeps about twice its afterlife's waypoints at this rate.
constexpr float UsualFrameRate = 60;

/// The lower qualities leave out a share of every crowd of particles.
bool IsThinnedOut(const Emitter& emitter, int index, int quality) {
    // Quality 0 drops every second particle and quality 1 every fourth; crowds below 6 stay whole.
    // The others keep their index, and with it their seed and place.
    return emitter.count >= 6 && quality < 2 && index % (2 + quality * 2) == 1;
}

} // namespace

void Effect::Build(Object& root) const { root.Add<ParticleEffect>(*this).ending = ParticleEffect::Ending::Destroy; }

void Effect::Fields(Archive& a) {
    a.Require("emitters", emitters)("duration", duration)("looping", looping)("realTime", realTime);
    a("scale", scale)("recolor", recolor);
}

void Effect::Loaded() {
    for (Emitter& emitter : emitters) {
        // A steady particle needs only its fade, whatever its life. For others, a delay of 0.5 and
        // a life of up to 1.5 make 2 seconds.
        afterlife = Max(afterlife, emitter.steady ? SteadyFade : emitter.delay + emitter.life.most);
        trailing |= emitter.trailing;
        if (recolor) {
            std::ranges::transform(emitter.colors, emitter.colors.begin(), Recoloring{(*recolor)[0], (*recolor)[1]});
        }
    }
}

void Effect::Check(Problems& problems) const {
    // Duration, count and life are divisors when particles are worked out, and sampling a ramp
    // needs at least one key.
    problems.Require(duration >= 0.01f, "duration must be at least 0.01");
    for (const Emitter& emitter : emitters) {
        problems.Require(emitter.count > 0, "an emitter's count must be above 0");
        problems.Require(emitter.life.least > 0 && emitter.life.least <= emitter.life.most,
                         "an emitter's life must be above 0, the least first");
        problems.Require(!emitter.colors.empty() && !emitter.growth.empty(), "colors and growth need a key each");
    }
}

/// Room is made when the effect is, so that playing it in a fight allocates nothing.
ParticleEffect::ParticleEffect(const Effect& played) : effect(played), looping(played.looping) {
    runs.reserve(1);
    if (played.HasTrailingParticles()) {
        // An afterlife of 1 second makes room for 121 waypoints.
        path.reserve(Max(FewestWaypoints, static_cast<int>(2 * played.Afterlife() * UsualFrameRate) + 1));
    }
}

void ParticleEffect::Enabled() {
    if (playOnEnable) {
        Play();
    }
}

ParticleEffect::Burst* ParticleEffect::OpenRun() {
    // Runs from EmitOne stop when they start, so they never count as open and do not hold back
    // Play. At most one run is open at a time. The pointer holds only until the runs change.
    const auto open = std::ranges::find_if(runs, [now = Now()](const Burst& run) { return run.stop > now; });
    return open == runs.end() ? nullptr : &*open;
}

bool ParticleEffect::IsEmitting() const {
    return std::ranges::any_of(runs, [now = Now()](const Burst& run) { return run.stop > now; });
}

void ParticleEffect::Play() {
    if (!IsEmitting() && IsActiveAndEnabled()) {
        runs.push_back({Now(), looping ? Never : Now() + effect->duration, CosmeticRandom().Bits()});
        WakeLateUpdate();
    }
}

void ParticleEffect::Stop() {
    if (Burst* run = OpenRun()) {
        run->stop = Now();
        // An endless run may have put LateUpdate to sleep; without waking it, the run would never
        // be dropped or the ending reached.
        WakeLateUpdate();
    }
}

void ParticleEffect::EmitOne(Vec3 position, Quat rotation) {
    if (IsActiveAndEnabled()) {
        // With no length, the run admits only the birth at time 0. It carries its own pose, so
        // later movement of the object does not drag the particle along.
        runs.push_back({Now(), Now(), CosmeticRandom().Bits(), Pose{position, rotation, object.WorldScale()}});
        WakeLateUpdate();
    }
}

void ParticleEffect::SetLooping(bool on) {
    looping = on;
    if (Burst* run = OpenRun()) {
        // The current round is counted as a whole one: 5 seconds into rounds of 2 gives 3 rounds,
        // so births stop at 6.
        const double rounds = std::floor((Now() - run->start) / effect->duration) + 1;
        run->stop = on ? Never : run->start + rounds * effect->duration;
        WakeLateUpdate();
    }
}

void ParticleEffect::LateUpdate() {
    // A looping round that leaves no trail has nothing to do until it is told to end: the status looks of a crowd.
    const bool endless = std::ranges::all_of(runs, [](const Burst& run) { return run.stop == Never; });
    // The test also holds when there are no runs, so an idle effect without trails sleeps too.
    if (endless && !effect->HasTrailingParticles()) {
        SleepLateUpdate();
        return;
    }
    const double forgotten = Now() - effect->Afterlife();
    // A waypoint is added only when the clock has moved on, so times strictly increase and PoseAt
    // never divides by 0.
    if (effect->HasTrailingParticles() && (path.empty() || path.back().time < Now())) {
        // Old waypoints do no harm, so they go only when room is needed.
        if (path.size() == path.capacity()) {
            path.erase(path.begin(), std::ranges::lower_bound(path, forgotten, {}, &Waypoint::time));
            // If most waypoints are still needed, this enlarges the room; otherwise the space just
            // freed is enough.
            path.reserve(Max(2 * Count(path), FewestWaypoints));
        }
        path.push_back({Now(), object.WorldPose()});
    }
    std::erase_if(runs, [&](const Burst& run) { return run.stop < forgotten; });
    if (runs.empty()) {
        OnFinished();
        if (ending == Ending::Destroy) {
            object.Destroy();
        } else if (ending == Ending::Hide) {
            object.SetActive(false);
        }
    }
}

// Blends the position between the waypoints around the time, but takes rotation and scale from the
// later one: 1.025 between 1.0 and 1.1 lies a quarter of the way. Before the first waypoint its
// pose serves, and after the last the object's present one.
Pose ParticleEffect::PoseAt(double time) const {
    const auto after = std::ranges::lower_bound(path, time, {}, &Waypoint::time);
    if (after == path.end()) {
        return object.WorldPose();
    }
    Pose pose = after->pose;
    if (after != path.begin()) {
        const Waypoint& before = *std::prev(after);
        const double share = (time - before.time) / (after->time - before.time);
        pose.position = Lerp(before.pose.position, pose.position, static_cast<float>(share));
    }
    return pose;
}

void ParticleEffect::Draw(WorldList& list) const {
    const bool near = list.Sees(Position(), Reach * size * effect->scale * std::abs(object.WorldScale().x));
    for (const Burst& run : runs) {
        // The sight test is made around the object, so it says nothing of runs with a place of
        // their own.
        if (near || run.place) {
            // Each emitter takes the next number from the run's seed, so it gets the same one
            // every frame as long as the emitters keep their order.
            RandomStream seeds(run.seed);
            for (const Emitter& emitter : effect->emitters) {
                DrawEmitter(list, run, emitter, seeds.Bits());
            }
        }
    }
}

void ParticleEffect::DrawEmitter(WorldList& list, const Burst& run, const Emitter& emitter, std::uint64_t seed) const {
    const double elapsed = Now() - run.start - emitter.delay;
    const double length = run.stop - run.start;
    const int count = run.place ? 1 : emitter.count;
    const int lastRound = emitter.steady ? 0 : FloorToInt(elapsed / effect->duration);
    // Rounds whose longest-lived particles must be gone are skipped: with duration 1, life up to 2
    // and 5.5 elapsed, rounds 3 to 5 are visited. During the delay the last round is negative, so
    // the loop does not start.
    const int firstRound = emitter.steady ? 0 : Max(0, FloorToInt((elapsed - emitter.life.most) / effect->duration));

    for (int round = firstRound; round <= lastRound; ++round) {
        for (int index = 0; index < count; ++index) {
            const double born = (round + (emitter.stream ? double(index) / count : 0)) * effect->duration;
            // Births come in order of index, so the first that is not due ends the round. The
            // margin keeps rounding from letting in a round that begins just as the run stops,
            // while a birth at 0 passes even in a run without length.
            if (born > elapsed || (born > 0 && born > length - 1e-4)) {
                break;
            }
            if (IsThinnedOut(emitter, index, list.quality)) {
                continue;
            }
            Pose frame =
                run.place.value_or(emitter.trailing ? PoseAt(run.start + emitter.delay + born) : object.WorldPose());
            frame.scale *= size * effect->scale;
            // Numbers the particle across rounds, so with a count of 10, round 2 and index 3 give
            // 23. The number stays with it for life, which keeps its rolls the same from frame to
            // frame.
            const std::uint64_t own = RandomStream(seed + std::uint64_t(round) * count + index).Bits();
            Particle particle(emitter, frame, index, static_cast<float>(elapsed - born), own);
            if (emitter.steady) {
                // Fades in by the time elapsed and out by the time left after the stop: 0.1
                // seconds in gives 0.4. An endless run has infinite time left, so only the fade in
                // counts.
                particle.Fade(Clamp01(static_cast<float>(Min(elapsed, run.stop + SteadyFade - Now())) / SteadyFade));
            }
            particle.Draw(list, recoloring, sortOrder);
        }
    }
}

ParticleEffect& SpawnEffect(std::string_view name, Vec3 position, float scale, Quat rotation) {
    Object& object = Instantiate(Assets::Get<Effect>(name), position, rotation);
    object.SetLocalScale(scale);
    return *object.Get<ParticleEffect>();
}

ParticleEffect& AttachEffect(Object& parent, std::string_view name, Vec3 localPosition, float scale) {
    Object& object = parent.AddChild(std::string(name), localPosition);
    object.SetLocalScale(scale);
    return object.Add<ParticleEffect>(Assets::Get<Effect>(name));
}

void RescaleEffects(const Object& object, float factor) {
    for (ParticleEffect& effect : object.GetAllInChildren<ParticleEffect>(Hidden::Include)) {
        // Factors add up over calls, so doubling twice gives 4 times the size, whereas a new
        // recoloring replaces the last.
        effect.size *= factor;
    }
}

void RecolorEffects(const Object& object, const Recoloring& recoloring) {
    for (ParticleEffect& effect : object.GetAllInChildren<ParticleEffect>(Hidden::Include)) {
        effect.recoloring = recoloring;
    }
}

void RegisterEffectAssets(AssetTypes& types) { types.Add<Effect>(); }

} // namespace orsk
