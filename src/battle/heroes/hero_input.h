#pragma once

#include "battle/level/interaction.h"

namespace orsk {

class BaseHero;
class BaseHeroUI;
class Template;

/// Turns every tap on the ground into a move order. A tap on the hero only marks it until the next one.
class HeroInput final : public Component, public IInteractable {
public:
    HeroInput(BaseHero& hero, BaseHeroUI& ui);

    Ref<const Template> selectionVFXPrefab;
    Event<Vec3> OnMoveToSelectedPosition;

    void Interact() override;
    void SelectHero();
    void DeselectHero();
    bool HasSelected() const { return selectionVFXInstance; }

private:
    void HandleGroundClicked(Vec3 point);

    BaseHero& baseHero;
    Ref<Object> selectionVFXInstance;
};

} // namespace orsk
