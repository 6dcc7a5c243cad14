/*
 * Keeps gems and level stars in the preferences, and decides from them what the player can open.
 * The static gem functions all work on the one `MoneySystem` that `Ensure` gives, so callers hold
 * no reference to it. A level button takes its lock and its stars from preference keys built from
 * its object's name, and entering the battle is paid for with energy.
 */
#include "devtools/early_prototypes/level_selection.h"

#include "devtools/legacy_currency/currency_counters.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "menu/campaign/level_buttons.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk::dev {
namespace {

constexpr const char* MoneyKey = "MoneySave";

} // namespace

void MoneySystem::Started() {
    object.name = "MoneySystem";
    AddMoney(Services().Prefs().GetInt(MoneyKey));
    // Gains and purchases reach the preferences only through this timer; a reset is the one change
    // that is written at once.
    Every(saveInterval, [this] { Store(); }, saveInterval);
}

void MoneySystem::AddMoney(int amount) {
    MoneySystem& system = Ensure();
    // Saturates, so a sum beyond the range of an int stops at the limit and doesn't wrap around.
    system.money = SaturatingAdd(system.money, amount);
    system.UpdateMoneyDisplay();
}

bool MoneySystem::BuyItem(int cost) {
    // The exact price is enough: 100 gems buy an item for 100 and leave 0.
    if (GetMoney() < cost) {
        return false;
    }
    AddMoney(-cost);
    return true;
}

void MoneySystem::ResetMoney() {
    MoneySystem& system = Ensure();
    system.money = 0;
    system.Store();
    system.UpdateMoneyDisplay();
}

void MoneySystem::UpdateMoneyDisplay() const {
    if (moneyText) {
        moneyText->SetText("Gems: {0}", money);
    }
}

void MoneySystem::Store() const { Services().Prefs().SetInt(MoneyKey, money); }

void LevelSelectButton::LoadLevel() const {
    if (!sceneLevelManager->GetSelectedLevelData()) {
        Log::Warning("Load Selected: choose a level on the campaign map first.");
        return;
    }
    Scenes::Load(sceneLevelManager->SelectedSceneName());
}

void LevelSelectController::Update() {
    Vec3 position = Position();
    if (const auto touches = Input::Touches(); !touches.empty() && touches.front().phase == TouchPhase::Moved) {
        // The smoothing is held to 0..1, so it can slow the pan but not reverse it. A move of 20
        // in a frame of 1/60 second pans 20 / 60 * 10 * 0.5, about 1.7 units.
        position.x += touches.front().delta.x * Time::Delta() * cameraMoveSpeed * Clamp01(smoothFactor);
    }
    // Applied on every frame, touched or not, so an object that starts outside the ends is pulled
    // in.
    position.x = Clamp(position.x, minPosition.x, maxPosition.x);
    object.SetPosition(position);
}

int LevelSelectManager::StoredStars(int offset) const {
    const std::optional<int> level = ParseInt(object.name);
    // On a button named "3", an offset of -1 reads "Lv2" and 0 reads "Lv3".
    return level ? Services().Prefs().GetInt(Format("Lv{0}", SaturatingAdd(*level, offset))) : 0;
}

void LevelSelectManager::UpdateLevelStatus() { unlocked = StoredStars(-1) > 0; }

void LevelSelectManager::UpdateLevelImage() const {
    Get<Button>()->SetInteractable(unlocked);
    for (int i = 0; i < Count(stars); ++i) {
        stars[i]->SetActive(unlocked);
        // With 2 stars stored, the first two pictures change and the third keeps the sprite it was
        // made with.
        if (unlocked && i < StoredStars(0)) {
            stars[i]->SetSprite(startSprite);
        }
    }
}

void LevelSelectManager::PressSelection(std::string_view /*levelName*/) const {
    if (unlocked) {
        EnergyManager::Ensure().SpendEnergy(1);
    }
}

void LevelSelectManager::LoadGameplayScene() {
    if (EnergyManager& energy = EnergyManager::Ensure(); energy.HasEnergy()) {
        energy.SpendEnergy(1);
        Scenes::Load(EarlyBattleSceneName);
    }
}

} // namespace orsk::dev
