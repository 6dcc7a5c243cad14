/*
 * Checks the game's own sounds and music along with the code that plays them. The fixture loads
 * both folders and fails on any problem they report. The tests then synthesize the sounds, mix the
 * playing voices into a buffer, and follow voices through simulated time, while the score test
 * builds its music in memory.
 */
#include "app/content_folder.h"
#include "engine/audio/music_data.h"
#include "engine/audio/sound_data.h"
#include "engine/audio/voice_mix.h"
#include "engine/data/content.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace orsk {
namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        AssetTypes types;
        RegisterAudioAssets(types);
        for (const char* folder : {"/sounds", "/music"}) {
            ASSERT_EQ(Join(LoadContent(ContentFolder() + folder, types), "\n"), "");
        }
    }
};

// The largest distance from zero on either side: samples from -0.8 to 0.5 give 0.8. There must be
// at least one sample.
float Peak(const std::vector<float>& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return Max(-low, high);
}

TEST_F(AudioTest, NoSoundIsSilentClippedOrJustAClick) {
    for (const SoundData& sound : Assets::All<SoundData>()) {
        const std::vector<float> samples = sound.Synthesize(Count(sound.variants) - 1);
        double energy = 0;
        for (const float sample : samples) {
            energy += sample * sample;
        }
        // The root mean square, which stays low for a short click in a long silence even when its
        // peak is high.
        EXPECT_GT(std::sqrt(energy / Count(samples)), 0.01) << sound.AssetName();
        EXPECT_LT(Peak(samples), 1) << sound.AssetName();
        // Leaves two samples for rounding.
        EXPECT_NEAR(Count(samples), sound.Duration() * SoundData::SampleRate, 2) << sound.AssetName();
    }
}

TEST_F(AudioTest, EverythingAtOnceIsCappedAndDoesNotClipAndAPauseIsSilent) {
    Sound("BeamLoop").LoopWhile(*this).Play();
    for (const SoundData& sound : Assets::All<SoundData>()) {
        Sound(&sound).Play();
    }
    EXPECT_EQ(Count(PerRun<Soundscape>().voices), Soundscape::MaxVoices);

    VoiceMix mix;
    const auto listen = [&] {
        std::vector<float> stereo(SoundData::SampleRate);
        mix.Follow(PerRun<Soundscape>());
        mix.MixInto(stereo);
        return Peak(stereo);
    };
    EXPECT_NEAR(listen(), 0.9f, 0.09f);
    Audio::SetPaused(true);
    // The first stretch after pausing is not judged, which leaves room for a fade; the second has
    // to be silent.
    listen();
    EXPECT_LT(listen(), 1e-3);
    Audio::SetPaused(false);
    EXPECT_GT(listen(), 0.1f);
}

TEST_F(AudioTest, AOneShotEndsByItselfAndALoopWithItsOwner) {
    // Game time stands still, yet the shot must end: sounds do not follow the game's speed.
    Time::SetScale(0);
    Object& tower = NewObject("Tower");
    Sound shot("bomb");
    Sound loop = Sound("FlamethrowerLoop").LoopWhile(tower);
    shot.Play();
    loop.Play();
    // Played twice on purpose: no voice may be left once the owner is gone.
    loop.Play();
    EXPECT_TRUE(shot.IsPlaying());
    Advance(5);
    EXPECT_FALSE(shot.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    tower.Destroy();
    Advance(0.5f);
    EXPECT_TRUE(PerRun<Soundscape>().voices.empty());
}

TEST_F(AudioTest, AnUnknownTagIsAnErrorAndLeavesTheMusicPlaying) {
    AllowError("no audio tagged");
    Audio::PlayMusic("MainMenuMusic");
    // This names a sound, not a piece of music, so the current music has to stay.
    Audio::PlayMusic("bomb");
    Audio::Play("Kazoo");
    EXPECT_TRUE(WasLogged("'Kazoo'"));
    Advance(100);
    EXPECT_EQ(Audio::PlayingMusic(), "MainMenuMusic");
}

TEST(Score, ReportsEveryMistake) {
    MusicData music;
    music.phrases = {{"good", "C4:2 E4+G4! | -:4"}, {"short", "C4:3"}, {"odd", "H4:4"}};
    // "good" has two bars and plays twice; with one each for "short" and "odd" that is six,
    // against five in the second part.
    music.parts = {{.instrument = 1, .play = "good^-2*2 short odd missing"}, {.play = "-*5"}};
    music.Loaded();
    Problems problems;
    music.Check(problems);
    EXPECT_EQ(problems.lines,
              (std::vector<std::string>{": in 'short', the bar 'C4:3' does not add up", ": 'H4' is not a note",
                                        ": cannot play 'missing'", ": part 2 is not as long as the first"}));
}

} // namespace
} // namespace orsk
