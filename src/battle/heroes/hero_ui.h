#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orsk {

class BaseHero;
class HeroGameplayUIReferenceHolder;

/// Drives the hero's corner of the interface: its health bar, its portrait and its ability button.
class BaseHeroUI final : public Component {
public:
    explicit BaseHeroUI(BaseHero& hero) : baseHero(hero) {}

    Event<> OnPortreClicked;
    /// Always with 1.
    Event<int> OnAbilityClicked;

    void SetHeroGameplayUI(HeroGameplayUIReferenceHolder& widgets);
    /// As if the ability button were pressed.
    void CallHeroAbilityRemote() const { OnAbilityClicked(1); }
    void StartCooldownUI(float duration) { cooldownLeft = cooldown = duration; }
    /// While the ability waits for a point on the ground.
    void HighlightAbilityUI(bool armed) const;

private:
    void Update() override;
    void ShowHealth();
    void ShowKnockOut();
    void ShowReturn() const;
    void ShowCooldown();

    BaseHero& baseHero;
    Ref<HeroGameplayUIReferenceHolder> hud;
    /// The share of health that the bar last showed.
    float shownHealth = 0;
    Tween trail;
    Tween refill;
    float cooldown = 0;
    float cooldownLeft = 0;
};

} // namespace orsk
