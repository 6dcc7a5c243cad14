#pragma once

#include "engine/effects/emitter.h"
#include "engine/effects/ramp.h"
#include "engine/render/drawable.h"
#include "engine/scene/template.h"

namespace orsk {

class AssetTypes;

/// A particle effect as content. An instance plays at once, and removes itself when its last particle is gone.
class Effect final : public Template {
public:
    std::vector<Emitter> emitters;
    /// The length of one round of births.
    float duration = 0.1f;
    bool looping = false;
    /// It plays on while the game is paused.
    bool realTime = false;
    float scale = 1;
    /// Makes a variant in other colours: [bright, dark].
    std::optional<std::array<Color, 2>> recolor;

    /// How long after its births have stopped the last particle can still be seen.
    float Afterlife() const { return afterlife; }
    bool HasTrailingParticles() const { return trailing; }

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;

private:
    float afterlife = 0;
    bool trailing = false;
};

/// Plays an `Effect` at its object's pose and scale.
///
/// It keeps no particles: each is worked out from a seed and its age when a frame is drawn, so an effect that nobody
/// sees costs one comparison a frame.
class ParticleEffect final : public Drawable {
public:
    enum class Ending { Stay, Hide, Destroy };

    explicit ParticleEffect(const Effect& played);

    /// Whether it plays each time that it is activated. Deactivation always clears it.
    bool playOnEnable = true;
    /// What happens to its object when the last particle is gone.
    Ending ending = Ending::Stay;
    float size = 1;
    int sortOrder = 0;
    std::optional<Recoloring> recoloring;
    /// Raised when the last particle is gone, before the ending: the moment to return it to a pool.
    Event<> OnFinished;

    /// Does nothing while it is emitting.
    void Play();
    /// Ends the births. The particles that there are live on.
    void Stop();
    /// Ends it at once, and without its ending.
    void Clear() { runs.clear(), path.clear(); }
    void Restart() { Clear(), Play(); }
    void SetEmitting(bool on) { on ? Play() : Stop(); }
    /// Leaves one particle of each emitter at a place in the world.
    void EmitOne(Vec3 position, Quat rotation = {});

    bool IsEmitting() const;
    /// True until the last particle is gone.
    bool IsPlaying() const { return !runs.empty(); }
    bool IsLooping() const { return looping; }
    /// Switched off, it plays the current round to its end.
    void SetLooping(bool on);
    /// Of one round, up to its last particle's end.
    float Duration() const { return effect->duration + effect->Afterlife(); }

    void Draw(WorldList& list) const override;

private:
    /// One stretch of births.
    struct Burst {
        double start;
        double stop;
        std::uint64_t seed;
        /// Set for `EmitOne`.
        std::optional<Pose> place;
    };

    struct Waypoint {
        double time;
        Pose pose;
    };

    void Enabled() override;
    void Disabled() override { Clear(); }
    void LateUpdate() override;

    double Now() const { return effect->realTime ? Time::PreciseRealNow() : Time::PreciseNow(); }
    Burst* OpenRun();
    Pose PoseAt(double time) const;
    void DrawEmitter(WorldList& list, const Burst& run, const Emitter& emitter, std::uint64_t seed) const;

    Ref<const Effect> effect;
    bool looping;
    std::vector<Burst> runs;
    /// Where it has lately been, for trailing particles.
    std::vector<Waypoint> path;
};

/// Plays the named effect at a place in the world. It removes itself; a looping one, after `Stop`.
ParticleEffect& SpawnEffect(std::string_view name, Vec3 position, float scale = 1, Quat rotation = {});
/// Gives `parent` a child with the named effect, which stays, and plays whenever it is activated or told to.
ParticleEffect& AttachEffect(Object& parent, std::string_view name, Vec3 localPosition = {}, float scale = 1);

// These act on every effect on and below the object, hidden or not.
void RescaleEffects(const Object& object, float factor);
void RecolorEffects(const Object& object, const Recoloring& recoloring);

void RegisterEffectAssets(AssetTypes& types);

} // namespace orsk
