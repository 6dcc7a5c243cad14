/*
 * Plays the soundscape's voices as stereo samples, shared between two threads under one mutex.
 * Follow matches voices to playheads by id, aims their gains, adds new ones and releases those
 * whose voice is gone. MixInto advances each playhead, adds it to the buffer and limits the sum.
 */
#include "engine/audio/voice_mix.h"

#include "engine/audio/sound_data.h"

namespace orsk {
namespace {

constexpr float Ceiling = 0.95f;
// Shares of the remaining way that are made up in one sample.
constexpr float GainGlide = 1 / (0.01f * SoundData::SampleRate);
constexpr float LimiterRecovery = 1 / (0.25f * SoundData::SampleRate);

} // namespace

void VoiceMix::Follow(const Soundscape& soundscape) {
    // Synthesis takes too long to do while the device waits for the lock.
    for (const Soundscape::Voice& voice : soundscape.voices) {
        SamplesOf(voice);
    }

    const std::scoped_lock lock(mutex);
    // A released head stays until its gain has glided to almost nothing, as cutting it off sooner
    // would click.
    std::erase_if(playheads, [](const Playhead& head) { return head.released && head.gain.Length() < 1e-3f; });
    for (Playhead& head : playheads) {
        head.released = true;
        head.targetGain = {};
    }
    for (const Soundscape::Voice& voice : soundscape.voices) {
        // Panning only lowers the far side: a pan of 0.5 gives 0.5 left and 1 right, and the
        // centre gives 1 on both.
        const Vec2 gain =
            Vec2{Min(1 - voice.pan, 1), Min(1 + voice.pan, 1)} * soundscape.Loudness(voice, voice.channel);
        if (const auto head = std::ranges::find(playheads, voice.id, &Playhead::id); head != playheads.end()) {
            head->released = false;
            head->targetGain = gain;
        } else {
            // A one-shot starts at full gain to keep its attack, while a loop glides in from
            // silence.
            playheads.push_back(
                {voice.id, &SamplesOf(voice), voice.pitch, voice.loops, gain, voice.loops ? Vec2{} : gain});
        }
    }
}

void VoiceMix::MixInto(std::span<float> stereo) {
    const std::scoped_lock lock(mutex);
    for (Playhead& head : playheads) {
        head.AddTo(stereo);
    }
    Limit(stereo);
}

void VoiceMix::Playhead::AddTo(std::span<float> stereo) {
    const auto length = static_cast<double>(samples->size());
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2, position += pitch) {
        if (position >= length && !loops) {
            // Zero gain lets Follow drop the finished head as soon as its voice is gone.
            gain = {};
            return;
        }
        // The fraction survives the wrap, so a loop of 100 samples goes from 100.5 to 0.5 without
        // drifting.
        position = position < length ? position : std::fmod(position, length);
        const auto index = static_cast<std::size_t>(position);
        const float next = (*samples)[index + 1 < samples->size() ? index + 1 : 0];
        const float sample = Lerp((*samples)[index], next, static_cast<float>(position - std::floor(position)));
        gain = Lerp(gain, targetGain, GainGlide);
        stereo[i] += sample * gain.x;
        stereo[i + 1] += sample * gain.y;
    }
}

const std::vector<float>& VoiceMix::SamplesOf(const Soundscape::Voice& voice) {
    // Map entries stay where they are when others are added, so playheads can keep pointers to
    // these vectors.
    std::vector<float>& samples = synthesised[voice.sound->AssetName()][voice.variant];
    if (samples.empty()) {
        samples = voice.sound->Synthesize(voice.variant);
    }
    return samples;
}

/// Ducks at once under a peak and comes back slowly, so a crowded moment gets quieter instead of distorting.
void VoiceMix::Limit(std::span<float> stereo) {
    for (float& sample : stereo) {
        // A sample of 1.9 pulls the gain to 0.5 and leaves at 0.95. Both channels share the gain
        // and each frame takes two steps, hence half the recovery per step.
        limiterGain = Min(Lerp(limiterGain, 1, LimiterRecovery / 2), Ceiling / Max(std::abs(sample), Ceiling));
        sample *= limiterGain;
    }
}

} // namespace orsk
