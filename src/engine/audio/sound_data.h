#pragma once

#include "engine/audio/audio.h"
#include "engine/data/asset.h"

#include <vector>

namespace orsk {

/// `Bell` rings like struck metal; `Crackle` is sparse clicks, as many a second as the pitch says.
enum class Waveform { Sine, Triangle, Square, Saw, Bell, Noise, Crackle };

/// One strand of a sound: a wave under an envelope. Each pair sweeps from its first value to its second.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    /// In hertz.
    Vec2 pitch{440, 440};
    float start = 0;
    float length = 0.2f;
    float attack = 0.003f;
    /// How steeply it dies away: 0 holds level, 1 is a straight line, more is percussive.
    float decay = 2;
    float gain = 1;
    /// In hertz: what passes lies below `lowPass`, or around `bandPass`. Off at 0.
    Vec2 lowPass;
    Vec2 bandPass;
    /// A rate in hertz and a depth from 0 to 1.
    Vec2 vibrato;
    Vec2 tremolo;
    /// Plays once for each of these, that many semitones higher and `step` seconds apart.
    std::vector<float> notes{0};
    float step = 0;

    void Fields(Archive& a);
};

/// The recipe of a sound effect. Its name is its tag.
class SoundData final : public Asset {
public:
    static constexpr int SampleRate = 44100;

    std::vector<SoundLayer> layers;
    /// One pitch factor a variant. Each also gets noise of its own.
    std::vector<float> variants{1};
    /// The height of its peak.
    float volume = 0.5f;
    /// How far each playing may stray from the pitch, as a share.
    float pitchSpread = 0.04f;
    /// The seconds of echo that follow it.
    float echo = 0;
    /// Blends the end into the start, for a sound that loops.
    bool seamless = false;
    /// How many of it may play at once.
    int maxVoices = 3;
    Channel channel = Channel::Effects;

    float Duration() const;
    /// Mono samples.
    std::vector<float> Synthesize(int variant) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    float DryDuration() const;
};

} // namespace orsk
