#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace orsk {

class GroundMark;
class Label;
class Tower;
class Widget;

/// The circle on the ground that shows how far a tower reaches.
class TowerRangeVisualizer final : public Component {
public:
    Ref<Tower> tower;
    Ref<GroundMark> rangeModel;

    /// Hides it when it is showing.
    void ShowRange();
    void HideRange();
    /// Shows it for a second.
    void FlashRange() { Run(flash, Flash()); }
    bool IsShowing() const { return showing; }

private:
    void LateUpdate() override;
    void Reveal();
    Tween Resize(float to);
    Routine Flash();

    bool showing = false;
    /// In world units, whatever the tower's scale.
    float radius = 0;
    Tween resizing;
    RoutineHandle flash;
};

/// The panel of stats over a tapped tower, which also lends that tower the level's destroy button.
class TowerUIController final : public Singleton<TowerUIController> {
public:
    Ref<Widget> panel;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Label> damageText;
    Ref<Label> rangeText;
    Ref<Label> fireRateText;
    Ref<Label> critText;

    /// While locked, a tap on a tower opens nothing.
    static void LockTowerInteractions(bool state);
    static bool IsLocked();

    bool IsOpen() const { return currentTower; }
    /// Closes the panel when it is open.
    void ShowForTower(Tower& tower);
    void Hide();
    void UpdateStats(const Tower& tower);
    void OnDestroyTowerClicked(Tower& tower);

private:
    void Started() override;
    void LateUpdate() override;
    Routine Show(Ref<Tower> tower);
    void Close();

    Ref<Tower> currentTower;
    RoutineHandle showing;
    bool locked = false;
};

void BuildTowerPanel();

} // namespace orsk
