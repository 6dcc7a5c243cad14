/*
 * Holds what should be heard as plain data: a list of voices and one music track, each with the
 * real seconds it has left. Start adds a voice or evicts another to fit it, Step counts the time
 * down and drops what has run out, and Loudness gives the level to mix at. Voices and track draw
 * ids from one counter.
 */
#include "engine/audio/soundscape.h"

#include "engine/audio/music_data.h"
#include "engine/audio/sound_data.h"
#include "engine/time/time.h"

namespace orsk {
namespace {

/// Twins that start closer together than this would only be heard as one, too loud.
constexpr double TwinSeconds = 0.04;

} // namespace

void Soundscape::Playing::Stop(float fadeSeconds) {
    if (!IsStopped()) {
        // A fade cannot outlast the sound: with 0.5 s left, a fade of 2 s becomes 0.5 s. The floor
        // keeps fadeOut above zero, which IsStopped tests and Level divides by.
        remaining = fadeOut = Max(Min(fadeSeconds, remaining), 1e-3f);
    }
}

std::uint64_t Soundscape::Start(Voice voice) {
    voice.startedAt = Time::PreciseRealNow();
    if (!voice.loops) {
        for (Voice& twin : voices) {
            if (twin.sound == voice.sound && !twin.loops && !twin.IsStopped() &&
                voice.startedAt - twin.startedAt < TwinSeconds) {
                // Twins at volumes 0.4 and 0.7 become one voice at 0.7, and both callers hold the
                // same id.
                twin.volume = Max(twin.volume, voice.volume);
                return twin.id;
            }
        }
    }
    // A loop may start while paused, since it is silent until then and must be there on resuming;
    // a one-shot is dropped.
    if ((paused && !voice.loops) || !MakeRoom(voice)) {
        return 0;
    }
    voice.id = ++lastId;
    voice.remaining = voice.loops ? Infinity : voice.sound->Duration() / voice.pitch;
    voices.push_back(voice);
    return voice.id;
}

/// A one-shot gives way to a newcomer; a loop never does.
bool Soundscape::MakeRoom(const Voice& voice) {
    const auto isKin = [&](const Voice& other) { return other.sound == voice.sound; };
    const bool crowdedByKin = std::ranges::count_if(voices, isKin) >= voice.sound->maxVoices;
    if (!crowdedByKin && Count(voices) < MaxVoices) {
        return true;
    }
    // The one nearest its end is missed least.
    const auto leftOf = [&](const Voice& other) { return crowdedByKin && !isKin(other) ? Infinity : other.remaining; };
    const auto weakest = std::ranges::min_element(voices, {}, leftOf);
    // Infinity means that nothing may go: what is left are unstopped loops or, when kin crowd,
    // other sounds. A loop that is already fading has a finite time and can be evicted.
    if (leftOf(*weakest) == Infinity) {
        return false;
    }
    voices.erase(weakest);
    return true;
}

void Soundscape::Start(const MusicData& music, float volume, bool loop) {
    // Asking again for the track that is playing changes its volume without restarting it.
    if (track.music != &music || track.IsStopped() || track.loops != loop) {
        track = {{.id = ++lastId, .loops = loop, .remaining = loop ? Infinity : music.Duration()}, music};
    }
    track.volume = Clamp01(volume);
}

Soundscape::Voice* Soundscape::Find(std::uint64_t id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    return voice == voices.end() ? nullptr : &*voice;
}

float Soundscape::Loudness(const Playing& playing, Channel channel) const {
    return paused ? 0 : playing.Level() * channelVolumes[static_cast<int>(channel)];
}

void Soundscape::Step() {
    for (Voice& voice : voices) {
        // Infinity less a delta stays Infinity, so a loop lasts until Stop gives it a finite time.
        voice.remaining -= Time::RealDelta();
        if (voice.loops && !voice.loopOwner) {
            voice.Stop(0.1f);
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.remaining <= 0; });

    // Pausing holds the track's place, but a fade already begun runs out.
    track.remaining -= paused && !track.IsStopped() ? 0 : Time::RealDelta();
    if (track.remaining <= 0) {
        track = {};
    }
}

} // namespace orsk
