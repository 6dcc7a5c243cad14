#pragma once

#include "devtools/overlay/debug_panel.h"

namespace orsk {
class BetterDailyReward;
class TextField;
} // namespace orsk

namespace orsk::dev {

/// Moves, claims and resets the daily reward. It needs the main menu.
class DailyRewardDebugUI final : public Component {
public:
    Ref<BetterDailyReward> dailyReward;
    Ref<Label> infoText;
    Ref<Button> addDayButton, claimButton, resetButton, printButton;

    void OnAddDay();
    void OnClaim();
    void OnReset();
    void OnPrint();

private:
    void Started() override;
    template <class Operation> void Perform(Operation operation);
    void Refresh();
};

/// Sets the unlocked flag of a hero's, tower's or spell's row. It gives no instance.
class GameElementDebugPanel final : public Component, public IDebugPanel {
public:
    Ref<TextField> idInputField;
    Ref<Button> unlockButton, listAllIDsButton;
    Ref<Label> feedbackText;

    void SetupPanel() override;
    void OnUnlockByID();
    void OnListAllIDs();
};

/// Earns any resource. It leaves saving to the next feature that saves.
class ResourceDebugPanel final : public Component, public IDebugPanel {
public:
    Ref<TextField> resourceIdInput, amountInput;
    Ref<Button> addButton, listAllButton;
    Ref<Label> feedbackText;

    void SetupPanel() override;
    void OnAddResource();
    void OnListAllResources();
};

/// The tab that is kept for the offers. It has no operations, and says so in the log.
class OfferDebugPanel final : public Component, public IDebugPanel {
public:
    void SetupPanel() override;
};

/// Marks the one empty row of the offers tab.
class OfferDebugEntryUI final : public Component {};

void BuildDailyRewardTab(Object& panel);
void BuildElementTab(Object& panel);
void BuildResourceTab(Object& panel);
void BuildOfferTab(Object& panel);

} // namespace orsk::dev
