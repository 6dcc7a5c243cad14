/*
 * Carries the saved settings over to the audio, the renderer, the frame rate and the vibration. A
 * setter writes one field of the player's record and calls ApplyAndSave, which applies the whole
 * record again, moves the button rows to match it and saves. BuildSettings makes the dialog and
 * fills the refs that Apply writes to, so it has to run before the first Apply.
 */
#include "menu/settings/settings.h"

#include "core/save/meta_save_manager.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "menu/home/home_screen.h"
#include "menu/settings/menu_audio.h"
#include "services/device/vibrator.h"
#include "services/services.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

// Brings any index into the range of qualityIndices: with its four entries, 7 becomes 3 and -2
// becomes 0.
int ClampQuality(int index) { return Clamp(index, 0, Count(SettingsManager::qualityIndices) - 1); }

struct Option {
    std::string_view text;
    void (SettingsManager::*action)() const;
};

/// A captioned row of buttons, named after the setting and their text: "SoundOff", "QualityHigh".
Tabs& AddChoice(Object& body, std::string_view name, std::string_view caption, Picture icon,
                std::initializer_list<Option> options) {
    Tabs& tabs = AddTabs(AddCaptionRow(body, std::string(name), caption, icon)).Width(720);
    for (const Option& option : options) {
        ToneButton& button = tabs.AddTab(Format("{0}{1}", name, option.text), option.text).Padding({4, 6, 4, 16});
        // The action is bound to the singleton, so the component must exist by now; BuildSettings
        // adds it before the first row.
        button.Does(*SettingsManager::Instance(), option.action);
    }
    return tabs;
}

} // namespace

void SettingsManager::ApplyAudio(bool isOn) { Audio::SetPaused(!isOn); }

void SettingsManager::VibrateIfEnabled() {
    if (IsVibrationOn) {
        Services().Vibration().Vibrate();
    }
}

int SettingsManager::GuessCurrentQualityUiIndex() {
    const auto* level = std::ranges::find(qualityIndices, App().qualityLevel);
    return level == qualityIndices.end() ? 1 : static_cast<int>(level - qualityIndices.begin());
}

void SettingsManager::Apply() const {
    const PlayerSaveData& save = PlayerSave();
    ApplyAudio(save.audioOn);
    // Two limits apply: the index is held to the array, then the level to the highest one the
    // application has. With three levels, a saved index of 3 gives level 3, which is cut to 2.
    App().qualityLevel = Min(qualityIndices[ClampQuality(save.qualityIndex)], Application::QualityLevels - 1);
    App().verticalSync = false;
    App().targetFrameRate = save.fpsTarget;
    IsVibrationOn = save.vibrationOn;

    // The rows are selected without notice, since a button's action leads back here through
    // ApplyAndSave.
    audioButtons->Select(save.audioOn ? 0 : 1, Notify::No);
    // Read back from the level set above and not from the record, so the row shows the level in
    // force: in the example of three levels, "High" and not "Ultra".
    qualityButtons->Select(GuessCurrentQualityUiIndex(), Notify::No);
    // A saved target other than 60 shows as 30, though the application gets the saved number
    // itself.
    fpsButtons->Select(save.fpsTarget == fpsOptions[1] ? 1 : 0, Notify::No);
    vibrationButtons->Select(save.vibrationOn ? 0 : 1, Notify::No);
    saveVersionText->SetText(save.SaveVersion);
}

void SettingsManager::ApplyAndSave() const {
    Apply();
    SaveProgress();
}

void SettingsManager::SetAudio(bool isOn) const {
    PlayerSave().audioOn = isOn;
    ApplyAndSave();
}

void SettingsManager::SetQualityByUiIndex(int uiIndex) const {
    PlayerSave().qualityIndex = ClampQuality(uiIndex);
    ApplyAndSave();
}

void SettingsManager::SetFps(int target) const {
    PlayerSave().fpsTarget = target;
    ApplyAndSave();
}

void SettingsManager::SetVibration(bool on) const {
    PlayerSave().vibrationOn = on;
    ApplyAndSave();
}

void BuildSettings(const HomeScreen& home) {
    home.systems->Add<MainMenuMusic>();
    auto& settings = home.systems->Add<SettingsManager>();
    Dialog& dialog = AddDialog(*home.dialogs, "SettingsPanel", "Settings", 1240);
    dialog.ClosedBy(settings, &SettingsManager::ToggleSettingsPanel);
    home.settings->Does(settings, &SettingsManager::ToggleSettingsPanel);
    settings.settingsPanel = dialog.object;

    using S = SettingsManager;
    settings.audioButtons =
        AddChoice(dialog.body, "Sound", "Sound", "sound", {{"On", &S::SetAudioOn}, {"Off", &S::SetAudioOff}});
    settings.qualityButtons = AddChoice(dialog.body, "Quality", "Graphics", "eye",
                                        {{"Low", &S::SetQualityLow},
                                         {"Medium", &S::SetQualityMedium},
                                         {"High", &S::SetQualityHigh},
                                         {"Ultra", &S::SetQualityUltra}});
    settings.fpsButtons =
        AddChoice(dialog.body, "Fps", "Frame rate", "speed", {{"30", &S::SetFps30}, {"60", &S::SetFps60}});
    settings.vibrationButtons = AddChoice(dialog.body, "Vibration", "Vibration", "vibration",
                                          {{"On", &S::SetVibrationOn}, {"Off", &S::SetVibrationOff}});

    dialog.footer.Gap(Theme::Get().smallGap);
    AddLabel(dialog.footer, "Version", Format("Orskaldia {0}  •  Save", Application::Version()), TextStyle::Muted);
    settings.saveVersionText = AddLabel(dialog.footer, "SaveVersion", {}, TextStyle::Muted);
}

} // namespace orsk
