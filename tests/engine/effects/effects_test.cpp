/*
 * Plays effects and motion trails in simulated time and counts the quads collected for a camera.
 * The fixture defines a burst and two loops, and Advance moves the clock between checks. The loops
 * give birth to ten particles a second that live for half a second, which keeps five alive.
 */
#include "engine/effects/lines.h"
#include "engine/effects/particle_effect.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class EffectsTest : public EngineTest {
protected:
    EffectsTest() {
        Define("Burst", {.count = 5, .life = {1, 1}}).duration = 0.1f;
        Define("Stream", {.count = 10, .stream = true, .life = {0.5f, 0.5f}, .trailing = true}).looping = true;
        // Without a trail, a loop rests between being told to start and to stop.
        Define("Glow", {.count = 10, .stream = true, .life = {0.5f, 0.5f}}).looping = true;
    }

    static Effect& Define(const std::string& name, const Emitter& emitter) {
        Effect& effect = Assets::Create<Effect>(name);
        effect.emitters = {emitter};
        effect.duration = 1;
        // Nothing is read from a file here, so Loaded is called by hand; the constructor changes
        // duration or looping afterwards, on the returned effect.
        effect.Loaded();
        return effect;
    }

    const std::vector<WorldList::Quad>& Drawn() {
        list.Collect(camera);
        return list.quads;
    }

    const Camera& camera = AddCamera({}, 30);
    WorldList list;
};

TEST_F(EffectsTest, ABurstRemovesItselfAfterItsLastParticleAndLeavesChanceAlone) {
    // A copy of the shared stream: if the effect drew from Random(), the next bits of the two
    // would differ.
    RandomStream before = Random();
    const Ref<ParticleEffect> burst = SpawnEffect("Burst", {});
    Advance(0.9f);
    EXPECT_EQ(Count(Drawn()), 5);
    // Born within 0.1 seconds and living for 1, the last particle is gone by 1.1, and this reaches
    // 1.2.
    Advance(0.3f);
    EXPECT_FALSE(burst);
    EXPECT_EQ(Random().Bits(), before.Bits());
}

TEST_F(EffectsTest, ALoopRunsUntilStoppedAndThenDiesOut) {
    for (const char* name : {"Stream", "Glow"}) {
        const Ref<ParticleEffect> stream = SpawnEffect(name, {});
        // The extra 0.05 falls between two births. Alive are those born from 4.6 to 5.0; 0.2 after
        // the stop, those from 4.8 on are left, which makes 3.
        Advance(5.05f);
        EXPECT_EQ(Count(Drawn()), 5);

        stream->Stop();
        Advance(0.2f);
        EXPECT_FALSE(stream->IsEmitting());
        EXPECT_TRUE(stream->IsPlaying());
        EXPECT_EQ(Count(Drawn()), 3);
        Advance(0.4f);
        EXPECT_FALSE(stream) << name;
    }
}

TEST_F(EffectsTest, SwitchingTheLoopOffFinishesTheRound) {
    for (const char* name : {"Stream", "Glow"}) {
        ParticleEffect& stream = AttachEffect(NewObject("Tower"), name);
        Advance(1.2f);
        // At 1.2 the second round is under way and lasts until 2.0: the effect still emits at 1.9,
        // and by 2.6 its last particle has died.
        stream.SetLooping(false);
        Advance(0.7f);
        EXPECT_TRUE(stream.IsEmitting());
        Advance(0.7f);
        EXPECT_FALSE(stream.IsPlaying()) << name;

        // Shown again, it plays again, and ends again.
        int finished = 0;
        stream.OnFinished.Add(*this, [&] { ++finished; });
        stream.ending = ParticleEffect::Ending::Hide;
        stream.object.SetActive(false);
        stream.object.SetActive(true);
        stream.SetLooping(true);
        Advance(2);
        EXPECT_TRUE(stream.IsEmitting());
        stream.Stop();
        Advance(0.6f);
        EXPECT_EQ(finished, 1) << name;
        EXPECT_FALSE(stream.object.IsActive());
    }
}

TEST_F(EffectsTest, APooledEffectPlaysAfreshAndStandsStillInAPause) {
    ParticleEffect& burst = AttachEffect(NewObject("Enemy"), "Burst");
    burst.ending = ParticleEffect::Ending::Hide;
    int finished = 0;
    burst.OnFinished.Add(*this, [&] { ++finished; });
    Advance(1.2f);
    EXPECT_FALSE(burst.object.IsActive());

    burst.object.SetActive(true);
    // With time at a standstill the new particles stay, and finished keeps the 1 from the first
    // play.
    Time::SetScale(0);
    Advance(3);
    EXPECT_EQ(Count(Drawn()), 5);
    EXPECT_EQ(finished, 1);
}

TEST_F(EffectsTest, TrailingParticlesStayWhereTheyWereBorn) {
    ParticleEffect& stream = SpawnEffect("Stream", {-10, 0, 0});
    Advance(0.15f);
    stream.object.SetPosition({10, 0, 0});
    // Births at 0, 0.1 and 0.2 put two particles at the old place and one at the new, with the
    // oldest first in the list.
    Advance(0.1f);
    ASSERT_EQ(Count(Drawn()), 3);
    EXPECT_LT(Drawn().front().corners[0].position.x, -9);
    EXPECT_GT(Drawn().back().corners[0].position.x, 9);
}

TEST_F(EffectsTest, ATrailFadesAndDoesNotSpanTwoLives) {
    Object& shot = NewObject("Shot");
    shot.Add<MotionTrail>();
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            shot.Translate(Vec3::Right);
            Step();
        }
    };
    fly(5);
    EXPECT_FALSE(Drawn().empty());
    Advance(0.3f);
    EXPECT_TRUE(Drawn().empty());

    fly(5);
    shot.SetActive(false);
    shot.SetActive(true);
    // One frame is too little for a new trail, so quads here would come from the life before.
    fly(1);
    EXPECT_TRUE(Drawn().empty());
}

} // namespace
} // namespace orsk
