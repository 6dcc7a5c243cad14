#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class CastleUpgradeManager;
class Label;
class ScrollList;
class Widget;
struct HomeScreen;

/// The screen that shows the castle's track as a row of nodes, with what has been bought so far.
class CastleUpgradeUIController final : public Singleton<CastleUpgradeUIController> {
public:
    Ref<CastleUpgradeManager> manager;
    Ref<Widget> castleUpgrade;
    Ref<ScrollList> scrollRect;
    Ref<Button> upgradeButton;
    Ref<Widget> castlePicture;
    Ref<Label> goldText;
    Ref<Label> totalDamageText;
    Ref<Label> totalRangeText;
    Ref<Label> totalHealthText;

    void Innit();
    void ToggleCastleUpgrade();
    void UpdateCastleUpgradeNotification();

private:
    void PopulateUI();
    void RefreshTotalUpgrades();
    void OnUpgraded();
    void OnGoldChanged();
    Routine SnapToLastPurchased();

    RoutineHandle snapping;
};

/// The castle's upgrade manager and its hidden screen.
void BuildCastleUpgrades(const HomeScreen& home);

} // namespace orsk
