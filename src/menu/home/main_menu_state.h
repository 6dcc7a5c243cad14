#pragma once

#include "engine/base/event.h"
#include "engine/scene/singleton.h"

namespace orsk {

enum class MainMenuState { Home, Collection, Upgrade, CampaignMap, Modes };

/// Which big screen is open, so that the pop-ups can wait for the home screen.
class MainMenuStateController final : public Singleton<MainMenuStateController> {
public:
    Event<MainMenuState> OnStateChanged;

    MainMenuState CurrentState() const { return state; }
    bool IsHome() const { return state == MainMenuState::Home; }

    void SetState(MainMenuState newState) {
        if (std::exchange(state, newState) != newState) {
            OnStateChanged(newState);
        }
    }

    void GoHome() { SetState(MainMenuState::Home); }

private:
    MainMenuState state = MainMenuState::Home;
};

} // namespace orsk
