/*
 * Turns clicks into orders for the hero. A click on the ground raises OnMoveToSelectedPosition,
 * marked hero or not, and then removes the mark. The portrait leads to the same Interact as a tap
 * on the hero, and a stunned hero is not marked.
 */
#include "battle/heroes/hero_input.h"

#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_ui.h"
#include "battle/level/input_manager.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "engine/scene/template.h"

namespace orsk {

HeroInput::HeroInput(BaseHero& hero, BaseHeroUI& ui) : baseHero(hero) {
    InputManager::OnGroundClicked.Add(*this, &HeroInput::HandleGroundClicked);
    InputManager::OnInteractableChanged.Add(*this, &HeroInput::DeselectHero);
    ui.OnPortreClicked.Add(*this, &HeroInput::Interact);
}

void HeroInput::Interact() {
    if (!baseHero.isStunned) {
        SelectHero();
    }
}

void HeroInput::SelectHero() {
    if (!HasSelected()) {
        selectionVFXInstance = Instantiate(*selectionVFXPrefab, &object);
    }
}

void HeroInput::DeselectHero() {
    if (Object* marker = std::exchange(selectionVFXInstance, nullptr)) {
        marker->Destroy();
    }
}

void HeroInput::HandleGroundClicked(Vec3 point) {
    // While a reward tower waits to be placed, the click is not a move order and the mark stays.
    if (const InstantiateTower* builder = InstantiateTower::Instance(); builder && builder->HasPendingRewardTower()) {
        return;
    }
    OnMoveToSelectedPosition(point);
    DeselectHero();
}

} // namespace orsk
