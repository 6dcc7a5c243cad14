#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// The menu's sounds that no widget plays by itself.
class SoundManager {
public:
    /// For a control that is not one of the kit's buttons, which click by themselves.
    static void PlayClickSound();
};

/// Plays the menu's theme while the player has the sound on, from its beginning each time.
class MainMenuMusic final : public Component {
public:
    std::string soundName = "MainMenuMusic";
    bool loop = true;
    float volume = 0.3f;
    float pollInterval = 0.2f;

private:
    void Enabled() override { Run(Watch()); }
    void Disabled() override;
    Routine Watch() const;
};

} // namespace orsk
