/*
 * Plays the kit's click on request, and runs a routine that polls the saved sound setting and
 * starts or stops the menu's theme when it changes.
 */
#include "menu/settings/menu_audio.h"

#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "widgets/kit/theme.h"

namespace orsk {

void SoundManager::PlayClickSound() { Audio::Play(Theme::Get().clickSound); }

Routine MainMenuMusic::Watch() const {
    // Not a note before the record says whether the player wants any.
    co_await Until([] { return FindPlayerSave() != nullptr; });
    // Empty at first, so the first pass acts whichever way the setting stands.
    std::optional<bool> applied;
    while (true) {
        if (const bool on = PlayerSave().audioOn; applied != on) {
            applied = on;
            Audio::StopMusic(0);
            if (on) {
                Audio::PlayMusic(soundName, volume, loop);
            }
        }
        co_await Seconds(pollInterval);
    }
}

void MainMenuMusic::Disabled() { Audio::StopMusic(); }

} // namespace orsk
