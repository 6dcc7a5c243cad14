#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/singleton.h"

#include <array>

namespace orsk {

class Label;
class Tabs;
struct HomeScreen;

/// Sound, graphics quality, frame rate and vibration. Each choice takes effect and is saved at once.
class SettingsManager final : public Singleton<SettingsManager> {
public:
    /// The renderer's quality level for each button.
    static constexpr std::array qualityIndices{0, 1, 2, 3};
    static constexpr std::array fpsOptions{30, 60};
    static inline Static<bool> IsVibrationOn{true};

    Ref<Object> settingsPanel;
    Ref<Label> saveVersionText;
    // Of a pair, "On" comes first.
    Ref<Tabs> audioButtons;
    Ref<Tabs> qualityButtons;
    Ref<Tabs> fpsButtons;
    Ref<Tabs> vibrationButtons;

    /// Applies what the record holds.
    void Innit() const { Apply(); }
    void ToggleSettingsPanel() const { settingsPanel->SetActive(!settingsPanel->IsActiveSelf()); }

    void SetAudio(bool isOn) const;
    void SetQualityByUiIndex(int uiIndex) const;
    void SetFps(int target) const;
    void SetVibration(bool on) const;

    static void ApplyAudio(bool isOn);
    static void VibrateIfEnabled();
    /// The button of the quality level that the renderer is at; "Medium" when none has it.
    static int GuessCurrentQualityUiIndex();

    // The buttons' actions.
    void SetAudioOn() const { SetAudio(true); }
    void SetAudioOff() const { SetAudio(false); }
    void SetQualityLow() const { SetQualityByUiIndex(0); }
    void SetQualityMedium() const { SetQualityByUiIndex(1); }
    void SetQualityHigh() const { SetQualityByUiIndex(2); }
    void SetQualityUltra() const { SetQualityByUiIndex(3); }
    void SetFps30() const { SetFps(fpsOptions[0]); }
    void SetFps60() const { SetFps(fpsOptions[1]); }
    void SetVibrationOn() const { SetVibration(true); }
    void SetVibrationOff() const { SetVibration(false); }

private:
    void Apply() const;
    void ApplyAndSave() const;
};

/// With the menu's music.
void BuildSettings(const HomeScreen& home);

} // namespace orsk
