/*
 * Keeps the audio device in step with the run's Soundscape. Each update passes it to the voices
 * and compares track, volume and pause with what was last set, so SDL_mixer is called only on a
 * change. The voices are mixed in later, from SDL_mixer's callback. Without a device, updates do
 * nothing.
 */
#include "platform/mixer.h"

#include "engine/audio/music_data.h"
#include "engine/audio/sound_data.h"
#include "engine/audio/voice_mix.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace orsk {
namespace {

constexpr int BufferFrames = 1024;
/// The scores are balanced for this one. Without it, the system's own choice stands.
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No format changes are allowed, so SDL converts if it must and the callback can count on
    // stereo floats.
    return Mix_OpenAudioDevice(SoundData::SampleRate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0;
}

} // namespace

/// An open device. SDL_mixer plays the music, and our own voices are added to what it has made.
class Mixer::Device {
public:
    Device() {
        // Opened merely to learn whether the file is there.
        if (SDL_RWops* font = SDL_RWFromFile(SoundFont, "rb")) {
            SDL_RWclose(font);
            Mix_SetSoundFonts(SoundFont);
        }
        Mix_SetPostMix(&AddVoices, &voices);
    }

    Device(const Device&) = delete;

    ~Device() {
        // The callback goes first, as it uses the voices; the music has to be freed before the
        // mixer closes.
        Mix_SetPostMix(nullptr, nullptr);
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void Follow(const Soundscape& soundscape) {
        voices.Follow(soundscape);

        const Soundscape::Track& track = soundscape.track;
        const float loudness = track.music ? track.music->volume * soundscape.Loudness(track, Channel::Music) : 0;
        if (const int volume = RoundToInt(loudness * MIX_MAX_VOLUME); volume != std::exchange(musicVolume, volume)) {
            Mix_VolumeMusic(volume);
        }
        if (track.id != std::exchange(trackId, track.id)) {
            Play(track);
        }
        // Comes after Play, which resets `paused`, so that a track started during a pause is
        // paused here.
        if (soundscape.paused != std::exchange(paused, soundscape.paused)) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
    }

private:
    // Runs on the audio thread, while Follow is called from Update. A buffer of 1024 stereo frames
    // arrives as 8192 bytes, or 2048 floats.
    static void AddVoices(void* mix, Uint8* stream, int bytes) {
        static_cast<VoiceMix*>(mix)->MixInto({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    void Play(const Soundscape::Track& track) {
        music.reset();
        paused = false;
        if (!track.music) {
            return;
        }
        const std::string& midi = track.music->Midi();
        // The stream reads the MIDI bytes in place, without a copy, and SDL_TRUE leaves closing it
        // to SDL_mixer.
        music.reset(Mix_LoadMUSType_RW(SDL_RWFromConstMem(midi.data(), Count(midi)), MUS_MID, SDL_TRUE));
        if (!music || Mix_PlayMusic(music.get(), track.loops ? -1 : 1) != 0) {
            Log::Warning("The music cannot be played: {0}", Mix_GetError());
        }
    }

    VoiceMix voices;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    std::uint64_t trackId = 0;
    int musicVolume = -1;
    bool paused = false;
};

Mixer::Mixer() {
    if (OpenDevice()) {
        device = std::make_unique<Device>();
    } else {
        Log::Info("There is no audio device, so the game runs silent: {0}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    // The device has to close before the audio subsystem it runs on is shut down.
    device.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Update() {
    if (device) {
        device->Follow(PerRun<Soundscape>());
    }
}

} // namespace orsk
