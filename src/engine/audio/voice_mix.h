#pragma once

#include "engine/audio/soundscape.h"

#include <map>
#include <mutex>
#include <span>
#include <string>

namespace orsk {

/// Turns the voices of a soundscape into samples. `Follow` is for the main thread, `MixInto` for the device's.
class VoiceMix {
public:
    /// A sound is synthesised when it is first heard.
    void Follow(const Soundscape& soundscape);
    /// Adds the voices to interleaved stereo samples, and holds the sum below full scale.
    void MixInto(std::span<float> stereo);

private:
    struct Playhead {
        std::uint64_t id;
        const std::vector<float>* samples;
        float pitch;
        bool loops;
        /// Left and right. The gain glides to its target, as a jump would click.
        Vec2 targetGain;
        Vec2 gain;
        double position = 0;
        bool released = false;

        void AddTo(std::span<float> stereo);
    };

    const std::vector<float>& SamplesOf(const Soundscape::Voice& voice);
    void Limit(std::span<float> stereo);

    /// By tag and variant.
    std::map<std::string, std::map<int, std::vector<float>>> synthesised;
    std::mutex mutex;
    std::vector<Playhead> playheads;
    float limiterGain = 1;
};

} // namespace orsk
