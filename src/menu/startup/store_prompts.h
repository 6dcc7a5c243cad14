#pragma once

#include "engine/scene/singleton.h"
#include "menu/startup/popup_flow.h"

namespace orsk {

struct HomeScreen;

/// Asks the store for a newer version, once for each load of the menu, and has the player update when there is one.
class AppUpdateController final : public Survivor<AppUpdateController> {
public:
    bool allowInstallIfDownloaded = true;

    /// It does not wait for the answer.
    Routine Innit();
    void RequestUpdateInfo();
    void PromptUserToUpdate() const;

private:
    bool asked = false;
};

/// Asks for a review, once for each player, after the second level has been won.
class RateMyAppStep final : public Component, public IMetaFlowStep {
public:
    int order = 100;

    std::string_view Name() const override { return "RateMyAppStep"; }
    int Order() const override { return order; }
    bool CanRun() override;
    Routine RunStep() override;
};

/// The update check, the review step, and the dialogs that the store leaves to the game to draw.
void BuildStorePrompts(const HomeScreen& home);

} // namespace orsk
