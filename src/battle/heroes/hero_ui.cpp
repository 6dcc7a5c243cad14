/*
 * Keeps the hero's widgets in step with the hero. SetHeroGameplayUI connects the two, and until
 * then Update does nothing. From then on health and cooldown are refreshed on each Update, while
 * the start and end of a stun switch the bar between showing health and showing the time to
 * revival.
 */
#include "battle/heroes/hero_ui.h"

#include "battle/abilities/ability_button.h"
#include "battle/heroes/base_hero.h"
#include "battle/hud/hero_hud_references.h"
#include "engine/time/time.h"
#include "widgets/kit.h"

namespace orsk {

void BaseHeroUI::SetHeroGameplayUI(HeroGameplayUIReferenceHolder& widgets) {
    hud = widgets;
    // The click is passed on as the component's own event, which HeroInput listens to.
    hud->heroPortreButton->OnClick.Add(*this, [this] { OnPortreClicked(); });
    hud->ability1Button->OnClick.Add(*this, &BaseHeroUI::CallHeroAbilityRemote);
    baseHero.OnStunStart.Add(*this, &BaseHeroUI::ShowKnockOut);
    baseHero.OnStunEnd.Add(*this, &BaseHeroUI::ShowReturn);
}

void BaseHeroUI::HighlightAbilityUI(bool armed) const {
    if (hud) {
        hud->ability1Button->ShowArmed(armed);
    }
}

void BaseHeroUI::Update() {
    if (!hud) {
        return;
    }
    // During a stun the refill tween owns the bar, and showing health would fight with it.
    if (!baseHero.isStunned) {
        ShowHealth();
    }
    ShowCooldown();
}

// It reads the hero rather than keeping a copy, so that it also sees what perks do to the maximum.
void BaseHeroUI::ShowHealth() {
    const float share = Clamp01(baseHero.currentHealth / baseHero.GetMaxHealth());
    if (std::exchange(shownHealth, share) == share) {
        return;
    }
    ProgressBar& bar = hud->heroHPBar->SetValue(share);
    trail.Kill();
    // On a fall from 0.8 to 0.5 the bar drops at once, and its trail follows over half a second
    // after a short delay. A rise moves the trail straight along.
    if (share < bar.trail) {
        trail = Tween::Between(bar, bar.trail, share, 0.5f, [&bar](float value) { bar.trail = value; }).Delay(0.1f);
    } else {
        bar.trail = share;
    }
}

void BaseHeroUI::ShowKnockOut() {
    ProgressBar& bar = *hud->heroHPBar;
    trail.Kill();
    // Zeroing shownHealth makes ShowHealth redraw the bar after the return, even if the health is
    // what it was before.
    bar.trail = shownHealth = 0;
    bar.fillColor = Theme::Get().Of(Tone::Premium);
    refill = Tween::Between(bar, 0.f, 1, baseHero.reviveTime, [&bar](float value) { bar.SetValue(value); })
                 .Eased(Ease::Linear)
                 .RealTime(false);
    hud->portrait->SetGrey(true);
    hud->heroPortreButton->SetInteractable(false);
}

void BaseHeroUI::ShowReturn() const {
    // A refill still running would go on overwriting the health.
    refill.Kill();
    hud->heroHPBar->fillColor = Theme::Get().Of(Tone::Confirm);
    hud->portrait->SetGrey(false);
    hud->heroPortreButton->SetInteractable(true);
    Bump(*hud->heroPortreButton);
}

void BaseHeroUI::ShowCooldown() {
    AbilityButton& button = *hud->ability1Button;
    cooldownLeft = Max(cooldownLeft - Time::Delta(), 0);
    if (cooldownLeft > 0) {
        // With 2.3 of 10 seconds left, the button shows a share of 0.23 and the number 3.
        button.ShowCooldown(cooldownLeft / cooldown, CeilToInt(cooldownLeft));
    } else if (button.IsCoolingDown()) {
        button.ShowReady();
    }
    // Set on each Update, so the button also comes back when a stun ends after the cooldown.
    button.SetInteractable(cooldownLeft == 0 && !baseHero.isStunned);
}

} // namespace orsk
