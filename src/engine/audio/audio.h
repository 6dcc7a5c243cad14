#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

#include <string_view>

// Sound is played by tag: the name of a `SoundData` or `MusicData` in content. An unknown tag logs an error. All of
// this runs on real time and works the same with no audio device.

namespace orsk {

class AssetTypes;
class SoundData;

/// A group of sounds with a volume of its own.
enum class Channel { Effects, Interface, Music };

/// A sound effect with its settings, and a handle to its latest playing:
///
///     flames = Sound("FlamethrowerLoop").Volume(0.6f).LoopWhile(*this).FadeOut(0.2f);
///     flames.Play();
///
/// One made with no tag, or an empty one, is silent.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::string_view tag);
    explicit Sound(const SoundData* sound);

    /// From 0 to 1, of the sound's authored volume.
    Sound& Volume(float share);
    Sound& Pitch(float factor) { return RandomPitch(factor, factor); }
    /// In place of the slight variation that content gives it.
    Sound& RandomPitch(float low, float high);
    /// Repeats until it is stopped or `owner` is destroyed.
    Sound& LoopWhile(const Referable& owner);
    /// How long `Stop` takes.
    Sound& FadeOut(float seconds);
    /// In place of the channel that content gives it.
    Sound& On(Channel output);

    /// Plays one of the tag's variants. One-shots overlap; a loop that is playing just plays on.
    void Play() { Start(0); }
    /// Panned to where the point is across the map.
    void PlayAt(Vec3 point);
    void Stop();
    /// False from the moment it is stopped.
    bool IsPlaying() const;

private:
    void Start(float pan);

    Ref<const SoundData> data;
    Ref<const Referable> loopOwner;
    float volume = 1;
    float lowPitch = 1;
    float highPitch = 1;
    float fadeOut = 0;
    Channel channel = Channel::Effects;
    bool loops = false;
    std::uint64_t voice = 0;
};

/// One-shots, the music, and the controls over all that is heard.
class Audio {
public:
    static void Play(std::string_view tag, float volume = 1) { Sound(tag).Volume(volume).Play(); }
    static void PlayAt(std::string_view tag, Vec3 point, float volume = 1) { Sound(tag).Volume(volume).PlayAt(point); }

    /// One track plays at a time, across scene loads. Asking for the one that is playing only sets its volume.
    static void PlayMusic(std::string_view tag, float volume = 1, bool loop = true);
    static void StopMusic(float fadeSeconds = 0.5f);
    /// The tag of the track; empty when there is none.
    static std::string_view PlayingMusic();

    /// Every sound and the music.
    static void StopAll();
    /// Silences everything. Loops and music wait; one-shots are dropped.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetVolume(Channel channel, float volume);
    static float Volume(Channel channel);
};

void RegisterAudioAssets(AssetTypes& types);

} // namespace orsk
