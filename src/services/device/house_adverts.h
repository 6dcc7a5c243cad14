#pragma once

#include "services/device/rewarded_adverts.h"

#include <functional>

namespace orsk {

/// The game's own short advert. This holds its rules; a modal screen draws it between `OnOpened` and `OnClosed`, and
/// calls `Close` from its button. With no screen listening, showing fails.
class HouseAdverts final : public RewardedAdverts {
public:
    /// In real time.
    static constexpr float DurationSeconds = 5;

    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return initialized; }
    Answer<> Initialize(const std::string& gameId, bool testMode) override;
    Answer<> Load(const std::string& placement) override;
    Answer<AdvertOutcome> Show(const std::string& placement) override;

    // ---- For the screen.
    bool IsShowing() const { return showing.has_value(); }
    float SecondsLeft() const { return secondsLeft; }
    bool IsWatched() const { return secondsLeft <= 0; }
    /// Counts up from 0, so that the screen can vary what it shows.
    int TimesShown() const { return timesShown; }
    /// Completes an advert that has been watched, and skips any other.
    void Close();

    Event<> OnOpened;
    Event<> OnClosed;

    /// Once a frame.
    void Step();

private:
    void Begin(const std::string& placement, const Answer<AdvertOutcome>& answer);
    void Later(std::function<void()> call);

    std::vector<std::pair<std::int64_t, std::function<void()>>> callsByFrame;
    std::vector<std::string> loaded;
    std::optional<Answer<AdvertOutcome>> showing;
    float secondsLeft = 0;
    int timesShown = 0;
    bool initialized = false;
};

} // namespace orsk
