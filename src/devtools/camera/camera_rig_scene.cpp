/*
 * Builds a test scene where a row of tabs swaps the camera behaviour over one fixed map.
 * BuildCameraRigScene lays the landscape, mounts the first entry of the rig table, then adds the
 * tabs and a small interface on a canvas. Selecting a tab goes back through Mount, which destroys
 * the main camera and makes another, so components put on one camera do not carry over to the
 * next. The tab's index is also the index into the table.
 */
#include "devtools/camera/camera_rig_scene.h"

#include "battle/camera/camera_rigs.h"
#include "battle/hud/simple_hud.h"
#include "engine/render/camera.h"
#include "widgets/kit.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"
#include "widgets/rewards/hero_unlock_reveal.h"

namespace orsk::dev {

namespace {

const LevelMap& Map() { return Assets::Get<LevelMap>("level_2"); }

// X is held around zero but Z around where the camera stands now, so the camera must be placed
// before this runs: at z = -30 the Z range becomes -45 to -15.
void AddDragRig(Object& camera) {
    constexpr float Reach = 15;
    CameraController& drag = camera.Add<CameraController>();
    drag.ClampXPair = {-Reach, Reach};
    drag.ClampZPair = {camera.Position().z - Reach, camera.Position().z + Reach};
}

struct Rig {
    const char* name;
    void (*add)(Object& camera);
};

constexpr Rig Rigs[] = {
    {"Zoom", [](Object& camera) { camera.Add<BetterZoomController>(); }},
    {"Drag", AddDragRig},
    {"Scaler", [](Object& camera) { camera.Add<CameraScaler>().cameraDistance = 20; }},
    {"Fitter", [](Object& camera) { camera.Add<OrthoCameraFitter>().referenceWorldWidth = 60; }},
    {"Letterbox", [](Object& camera) { camera.Add<AspectRatioEnforcer>(); }},
};

void Mount(const Rig& rig) {
    const Wiring wiring;
    // The old camera is destroyed before its successor is made. Without a main camera there is
    // nothing to remove, and mounting goes straight on.
    if (Camera* old = Camera::Main()) {
        old->object.Destroy();
    }
    Object& camera = AddMapCamera(Map()).object;
    camera.Add<CameraShakeManager>();
    rig.add(camera);
}

void AddReveal(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "HeroReveal", "New Hero!", 600).WithoutClose();
    dialog.popsIn = false;
    HeroUnlockAnimationUI& reveal = dialog.object.Add<HeroUnlockAnimationUI>();
    reveal.mainContainer = dialog.frame;
    reveal.heroImage = AddIcon(dialog.body, "Hero", "figure_thor", 400);
    AddButton(dialog.footer, "Hide", "Hide").Does([&dialog] { HideButton::CallHide(dialog); });
    AddButton(dialog.footer, "Destroy", "Destroy").Does([&dialog] { DestroyButton::CallDestroy(dialog); });
    dialog.Open();
}

void AddSimpleHud(Canvas& canvas) {
    UIController& ui = canvas.object.Add<UIController>();
    Box& bar = AddPill(canvas, "Status").At(Anchor::TopLeft, {24, -24});
    ui.goldTMText = AddIconValue(bar, "Gold", "gold").label;
    for (int i = 0; i < 3; ++i) {
        ui.stars.emplace_back(AddIcon(bar, "Star", "star").object);
    }
    ui.UpdateGoldText(250);
    ui.UpdateStarDisplay(2);

    GameplayBottomLeftPanel& loadout = bar.object.Add<GameplayBottomLeftPanel>();
    loadout.HeroPortreImage = AddIcon(bar, "Hero", "portrait_bjorn");
    loadout.HeroAbilityImage = AddIcon(bar, "Ability", "ability_slam");
    loadout.SpellImage = AddIcon(bar, "Spell", "spell_meteor");

    Group& buttons = AddRow(canvas, "Actions").At(Anchor::TopRight, {-24, -24});
    AddButton(buttons, "Reveal", "Reveal").Does([&canvas] { AddReveal(canvas); });
    AddButton(buttons, "Shake", "Shake").Does([] { CameraShakeManager::Instance()->ShakeCamera(0.5f, 1, 20); });
    AddButton(buttons, "Freeze", "Freeze").Does(ui, &UIController::PauseUnpauseSimple);
    AddIconButton(buttons, "Pause", "pause").Does(ui, &UIController::PauseUnpauseGame);
    // Closing the dialog runs the same method as the pause button, so both ways in and out of the
    // pause go through PauseUnpauseGame.
    ui.pauseScreen = AddDialog(canvas, "Paused", "Paused").ClosedBy(ui, &UIController::PauseUnpauseGame).object;
}

} // namespace

void BuildCameraRigScene() {
    BuildLandscape(SceneRoot(), Map());
    Mount(Rigs[0]);

    Canvas& canvas = NewCanvas("Rigs");
    Tabs& tabs = AddTabs(canvas).At(Anchor::Bottom, {0, 24});
    for (const Rig& rig : Rigs) {
        tabs.AddTab(rig.name, rig.name);
    }
    // The tabs were added in the table's order, so the index handed over picks the rig whose name
    // the tab shows.
    tabs.OnSelected.Add(tabs, [](int index) { Mount(Rigs[index]); });
    AddSimpleHud(canvas);
}

} // namespace orsk::dev
