#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class LoadingScreenController;
class ResourceUI;
struct HomeScreen;

/// A button of the home screen that the tutorial keeps shut until a step names it.
struct TutorialBlockableButton {
    std::string ID;
    Ref<Button> button;

    void Lock() const;
    void Unlock() const;
};

/// Brings the main menu's systems up in order behind the loading screen, at launch and after every level, and sends a
/// new player into the tutorial.
class GameBootstrapper final : public Singleton<GameBootstrapper> {
public:
    Ref<LoadingScreenController> loadingScreen;
    /// The home screen's bar; the pages have counters of their own.
    Ref<ResourceUI> resourceUI;
    std::vector<TutorialBlockableButton> tutorialButtons;
    /// Never routes to the tutorial. Developers only.
    bool DebugMode = false;

    void UnlockButton(const std::string& id) const;
    static std::vector<RewardEntry> CalculateLevelUpRewards(int level);

private:
    void Created() override;
    void Started() override { Run(StartUp()); }

    Routine StartUp();
    Routine LinkCloud();
    Routine AppInit();
    Routine InitializeSave();
    Routine InitializeMetaSystems();
    Routine InitializeFeatureModules();
    Routine InitializeUI();
    void InitializeScreens() const;
    void AnnounceSave() const;
    void RouteToTutorial() const;
    void Progress(float share, std::string_view text) const;
};

/// With the loading screen. Build it last, so that it starts after everything that it sets up.
void BuildStartUp(const HomeScreen& home);

} // namespace orsk
