#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/system.h"

#include <array>
#include <vector>

namespace orsk {

class MusicData;

/// All that should be heard at this moment. `Sound` and `Audio` change it; the mixer only reads it.
class Soundscape final : public System {
public:
    static constexpr int MaxVoices = 24;

    /// The course of something that is playing.
    struct Playing {
        /// 0 for nothing.
        std::uint64_t id = 0;
        float volume = 1;
        bool loops = false;
        /// Real seconds to its end.
        float remaining = 0;
        /// Set once it is stopped: how long it takes to die away.
        float fadeOut = 0;

        bool IsStopped() const { return fadeOut > 0; }
        void Stop(float fadeSeconds);
        float Level() const { return IsStopped() ? volume * Clamp01(remaining / fadeOut) : volume; }
    };

    struct Voice : Playing {
        Ref<const SoundData> sound;
        int variant = 0;
        float pitch = 1;
        /// From -1, left, to 1.
        float pan = 0;
        Channel channel = Channel::Effects;
        Ref<const Referable> loopOwner;
        double startedAt = 0;
    };

    struct Track : Playing {
        Ref<const MusicData> music;
    };

    Soundscape() : System(Phase::Present) { voices.reserve(MaxVoices); }

    /// Returns the id of the voice that plays it; 0 when there is no room.
    std::uint64_t Start(Voice voice);
    void Start(const MusicData& music, float volume, bool loop);
    Voice* Find(std::uint64_t id);
    float Loudness(const Playing& playing, Channel channel) const;
    void Step() override;

    /// Oldest first.
    std::vector<Voice> voices;
    Track track;
    std::array<float, 3> channelVolumes{1, 1, 1};
    bool paused = false;

private:
    bool MakeRoom(const Voice& voice);

    std::uint64_t lastId = 0;
};

} // namespace orsk
