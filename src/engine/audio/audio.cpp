/*
 * Resolves tags to content and passes playback requests to a per-run Soundscape, which holds the
 * voices, the music track, the channel volumes and the pause flag. A Sound carries its settings
 * and the id of its latest voice. Start hands the settings over, while Volume, Stop and IsPlaying
 * look the voice up again by that id, since it may be gone by then.
 */
#include "engine/audio/audio.h"

#include "engine/audio/music_data.h"
#include "engine/audio/sound_data.h"
#include "engine/audio/soundscape.h"
#include "engine/data/content.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace orsk {
namespace {

/// How far to one side a sound at the edge of the view is.
constexpr float WidestPan = 0.6f;

Soundscape& Heard() { return PerRun<Soundscape>(); }

template <class Data> const Data* FindTag(std::string_view tag) {
    const Data* data = Assets::Find<Data>(tag);
    if (!data && !tag.empty()) {
        Log::Error("There is no audio tagged '{0}'.", tag);
    }
    return data;
}

} // namespace

Sound::Sound(std::string_view tag) : Sound(FindTag<SoundData>(tag)) {}

// A spread of 0.04 gives pitches from 0.96 to 1.04. Calls chained afterwards replace these
// defaults.
Sound::Sound(const SoundData* sound) : data(sound) {
    if (sound) {
        RandomPitch(1 - sound->pitchSpread, 1 + sound->pitchSpread).On(sound->channel);
    }
}

Sound& Sound::Volume(float share) {
    volume = Clamp01(share);
    if (Soundscape::Voice* playing = Heard().Find(voice)) {
        playing->volume = volume;
    }
    return *this;
}

Sound& Sound::RandomPitch(float low, float high) {
    lowPitch = low;
    highPitch = high;
    return *this;
}

Sound& Sound::LoopWhile(const Referable& owner) {
    loops = true;
    loopOwner = owner;
    return *this;
}

Sound& Sound::FadeOut(float seconds) {
    fadeOut = seconds;
    return *this;
}

Sound& Sound::On(Channel output) {
    channel = output;
    return *this;
}

// Half way across the view gives a pan of 0, the right edge 0.6. With no camera the sound is
// centred.
void Sound::PlayAt(Vec3 point) {
    const Camera* camera = Camera::Main();
    Start(camera ? Lerp(-WidestPan, WidestPan, camera->WorldToViewport(point).x) : 0);
}

void Sound::Start(float pan) {
    if (!data || (loops && IsPlaying())) {
        return;
    }
    const int variant = CosmeticRandom().Range(0, Count(data->variants));
    const float pitch = Clamp(CosmeticRandom().Range(lowPitch, highPitch), 0.1f, 4);
    // The handle now follows this voice, so Stop no longer reaches an earlier one-shot that is
    // still sounding.
    voice = Heard().Start({{.volume = volume, .loops = loops}, data, variant, pitch, pan, channel, loopOwner});
}

void Sound::Stop() {
    if (Soundscape::Voice* playing = Heard().Find(voice)) {
        playing->Stop(fadeOut);
    }
}

// A voice that is fading out can still be found but counts as stopped, so a loop can start afresh
// during its own fade.
bool Sound::IsPlaying() const {
    const Soundscape::Voice* playing = Heard().Find(voice);
    return playing && !playing->IsStopped();
}

void Audio::PlayMusic(std::string_view tag, float volume, bool loop) {
    if (const auto* music = FindTag<MusicData>(tag)) {
        Heard().Start(*music, volume, loop);
    }
}

void Audio::StopMusic(float fadeSeconds) { Heard().track.Stop(fadeSeconds); }

std::string_view Audio::PlayingMusic() {
    const Soundscape::Track& track = Heard().track;
    return track.music && !track.IsStopped() ? std::string_view(track.music->AssetName()) : std::string_view();
}

void Audio::StopAll() {
    Heard().voices.clear();
    StopMusic(0.2f);
}

void Audio::SetPaused(bool paused) {
    Heard().paused = paused;
    // On resuming, the test is false for each voice and nothing is dropped.
    std::erase_if(Heard().voices, [paused](const Soundscape::Voice& voice) { return paused && !voice.loops; });
}

bool Audio::IsPaused() { return Heard().paused; }

void Audio::SetVolume(Channel channel, float volume) {
    Heard().channelVolumes[static_cast<int>(channel)] = Clamp01(volume);
}

float Audio::Volume(Channel channel) { return Heard().channelVolumes[static_cast<int>(channel)]; }

void RegisterAudioAssets(AssetTypes& types) { types.Add<SoundData, MusicData>(); }

} // namespace orsk
