/*
 * Shows a tapped tower's stats on a panel that follows the tower across the screen, and draws its
 * range as a circle that grows and shrinks. A tap on a tower opens the panel or closes the open
 * one; a tap on the ground, a change of what can be tapped, a lock or the end of the timed routine
 * closes it too. All of these ways end in `Close`, which clears the current tower and the routine
 * together.
 */
#include "battle/towers/tower_panel.h"

#include "battle/abilities/ability_manager.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/level/input_manager.h"
#include "battle/towers/tower.h"
#include "core/definitions/tower_definition.h"
#include "engine/effects/ground_mark.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

constexpr float OpenSeconds = 3;
/// In world units: clear of the tallest tower.
constexpr float PanelLift = 11;
/// Clear of its foot, where there is no room above.
constexpr float PanelDrop = 4;
/// In canvas units: what the counters along the top edge need.
constexpr float TopMargin = 130;
constexpr float StatIconSize = 44;

Label& AddStat(Object& row, const char* name, const char* icon) {
    IconValue& stat = AddIconValue(row, name, icon, "", TextStyle::Body);
    stat.icon.Sized(StatIconSize);
    return stat.label;
}

/// A beam does not deal the tower's damage, but climbs from one stat to another.
std::string DamageText(const Tower& tower) {
    // Only a first value below the last counts as a climb: 5 and 20 give "5-20", while equal
    // values, such as 0 and 0, give the plain damage.
    const float first = tower.GetEffectiveStat(StatType::InitDamage, 0);
    const float last = tower.GetEffectiveStat(StatType::MaxDamage, 0);
    return first < last ? Format("{0:0.##}-{1:0.##}", first, last) : Format("{0:0.##}", tower.Stats.Damage);
}

} // namespace

void TowerRangeVisualizer::ShowRange() {
    // A tap in the middle of a flash is meant to open it.
    const bool hides = showing && !flash;
    // Stopped in either case, or the flash would go on to hide the circle that this tap has just
    // opened.
    flash.Stop();
    hides ? HideRange() : Reveal();
}

void TowerRangeVisualizer::Reveal() {
    showing = true;
    rangeModel->object.SetActive(true);
    Resize(tower->Stats.Range);
}

void TowerRangeVisualizer::HideRange() {
    // Lets through only a call on a showing circle. The model stays active until the radius has
    // reached 0, or the circle would vanish at once instead of shrinking.
    if (std::exchange(showing, false)) {
        Resize(0).OnComplete([this] { rangeModel->object.SetActive(false); });
    }
}

Tween TowerRangeVisualizer::Resize(float to) {
    // Ends the running change first, so that two never write `radius` at once. The new one starts
    // from the present radius, so a reversal halfway does not jump.
    resizing.Kill();
    resizing = Tween::Between(*this, radius, to, 0.2f, [this](float value) { radius = value; });
    return resizing.Eased(Ease::InOutBounce);
}

Routine TowerRangeVisualizer::Flash() {
    Reveal();
    co_await Seconds(1);
    HideRange();
}

// The ring is a child of the tower and is scaled with it, which the division cancels: a radius of
// 10 on a tower of scale 2 is set as 5 and drawn as 10.
void TowerRangeVisualizer::LateUpdate() { rangeModel->radius = radius / object.LocalScale().x; }

void TowerUIController::LockTowerInteractions(bool state) {
    if (TowerUIController* controller = Instance()) {
        controller->locked = state;
        if (state) {
            // Not `Hide`, which would also bring back the bottom UI.
            controller->Close();
        }
    }
}

bool TowerUIController::IsLocked() { return Instance() && Instance()->locked; }

void TowerUIController::Started() {
    Tower::OnTowerClicked.Add(*this, [this](Tower& tower) {
        // With a spell armed, the tap is the spell's.
        if (!AbilityManager::Instance()->activeAbility) {
            ShowForTower(tower);
        }
    });
    InputManager::OnGroundClicked.Add(*this, &TowerUIController::Hide);
    InputManager::OnInteractableChanged.Add(*this, &TowerUIController::Hide);
    GameplayUI::Instance()->globalDestroyButton->OnClick.Add(*this, [this] {
        if (currentTower) {
            OnDestroyTowerClicked(*currentTower);
        }
    });
}

void TowerUIController::ShowForTower(Tower& tower) {
    if (!locked) {
        // With the panel open, a tap on a different tower only closes it; that tower needs a
        // second tap to open its own.
        IsOpen() ? Hide() : Run(showing, Show(tower));
    }
}

Routine TowerUIController::Show(Ref<Tower> tower) {
    currentTower = tower;
    UpdateStats(*tower);
    panel->SetActive(true);
    Tween::KillAll(panel->object);
    Tween::Scale(*panel, 1, 0.35f).From(0.1f).Eased(Ease::OutBack).RealTime();
    GameplayUI::Instance()->DeactivateBottomUI();
    GameplayUI::Instance()->ShowGlobalDestroyButton(true);
    co_await Seconds(OpenSeconds);
    Hide();
}

void TowerUIController::Hide() {
    // Without this test, each tap on the ground would activate the bottom UI even with no panel
    // open.
    if (showing) {
        Close();
        GameplayUI::Instance()->ActivateBottomUI();
    }
}

void TowerUIController::Close() {
    showing.Stop();
    // Cleared in the same step as it is read, so a second call finds no tower and `LateUpdate`
    // stops following it.
    if (Tower* shown = std::exchange(currentTower, nullptr)) {
        shown->rangeVisualizer->HideRange();
    }
    panel->SetActive(false);
    GameplayUI::Instance()->ShowGlobalDestroyButton(false);
}

void TowerUIController::UpdateStats(const Tower& tower) {
    nameText->SetText(tower.definition->towerName);
    levelText->SetText(Format("Level {0}", tower.level));
    damageText->SetText(DamageText(tower));
    rangeText->SetText(Format("{0:0.##}", tower.Stats.Range));
    fireRateText->SetText(Format("{0:0.##}s", tower.Stats.FireRate));
    critText->SetText(Format("{0:0.##%}", tower.Stats.critChance));
}

void TowerUIController::OnDestroyTowerClicked(Tower& tower) {
    Hide();
    tower.DestroyTower();
}

void TowerUIController::LateUpdate() {
    if (!currentTower) {
        return;
    }
    const Vec2 half = panel->Size() / 2;
    const Vec2 window = Canvas::WindowSize();
    const Vec3 foot = currentTower->Position();
    // Raised by half the panel's height, so that its lower edge, not its middle, sits at the
    // lifted point.
    Vec2 center = Canvas::FromWorld(foot + Vec3::Up * PanelLift) + Vec2{0, half.y};
    // Screen height grows upwards. In a window 1080 high the top edge may reach 950: a panel 200
    // high centred at 900 would reach 1000, so it goes below the tower's foot instead.
    if (center.y + half.y > window.y - TopMargin) {
        center.y = Canvas::FromWorld(foot + Vec3::Down * PanelDrop).y - half.y;
    }
    const float reach = half.x + Theme::Get().margin;
    // Keeps the full width and a margin inside the window: a panel 400 wide with a margin of 20 in
    // a window of 1920 has its centre between 220 and 1700.
    center.x = Clamp(center.x, reach, window.x - reach);
    panel->object.SetPosition(Vec3::FromXY(center));
}

void BuildTowerPanel() {
    const Theme& theme = Theme::Get();
    Canvas& canvas = NewCanvas("TowerPanelCanvas", Order::Hud);
    // The towers and the ground lie beneath this canvas and still need their taps.
    canvas.SetPassesTaps(true);
    auto& controller = canvas.object.Add<TowerUIController>();

    Box& panel = AddPlate(canvas, "TowerPanel").Column(theme.smallGap).At(Anchor::Center).Inactive();
    controller.panel = panel;
    Group& title = AddRow(panel, "Title");
    controller.nameText = AddLabel(title, "TowerName", "", TextStyle::Heading);
    controller.levelText = AddLabel(title, "TowerLevel", "", TextStyle::Muted);
    Group& stats = AddRow(panel, "Stats");
    controller.damageText = AddStat(stats, "Damage", "stat_damage");
    controller.rangeText = AddStat(stats, "Range", "stat_range");
    controller.fireRateText = AddStat(stats, "FireRate", "stat_fire_rate");
    controller.critText = AddStat(stats, "CritChance", "stat_crit_chance");
}

} // namespace orsk
