#pragma once

#include <memory>

namespace orsk {

/// Plays the engine's soundscape on the audio device. With no device, or no sound font for the music, it is silent.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Once a frame, after the engine's step.
    void Update();

private:
    class Device;
    std::unique_ptr<Device> device;
};

} // namespace orsk
