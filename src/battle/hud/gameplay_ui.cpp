#include "battle/hud/gameplay_ui.h"

#include "widgets/kit.h"

namespace orsk {

void GameplayUI::Started() {}

void GameplayUI::Update() {}

void GameplayUI::ShowGlobalDestroyButton(bool show) { globalDestroyButton->SetActive(show); }

void GameplayUI::ActivateBottomUI() { SetUIElementsActive(BottomUIObjects, true); }

void GameplayUI::SetUIElementsActive(const std::vector<Ref<Object>>& elements, bool isActive) {
    for (Object* element : elements) {
        if (element) {
            element->SetActive(isActive);
        }
    }
}

GameplayUI& BuildHud() {
    Canvas& canvas = NewCanvas("Hud", Order::Hud);
    GameplayUI& ui = canvas.object.Add<GameplayUI>();
    ui.MainCanvas = canvas;
    ui.XPBar = AddGroup(AddGroup(canvas, "Experience"), "Bar");
    ui.bossBarSlot = AddRow(canvas, "BossBarSlot").At(Anchor::Top, {0, -24});
    ui.bannerSlot = AddGroup(canvas, "BannerSlot").CenteredAt({0.5f, 0.74f}).PassingTaps();
    ui.heroSlot = AddRow(canvas, "HeroSlot").Align(Anchor::BottomLeft).At(Anchor::BottomLeft, {24, 24});
    ui.spellSlot = AddRow(canvas, "SpellSlot").Align(Anchor::BottomRight).At(Anchor::BottomRight, {-230, 24});
    ui.BottomUIObjects = {ui.heroSlot->object, ui.spellSlot->object};
    ui.globalDestroyButton = AddButton(canvas, "DestroyTower", "Destroy", Tone::Danger).At(Anchor::Bottom).Inactive();
    return ui;
}

} // namespace orsk
