/*
 * Ties an enemy's damage, heal and death events to the widgets that float above it.
 * `AddDamageListener` builds an inactive canvas and hands its parts to the component; from then on
 * a hit or a heal redraws the bar and brings the canvas up, and death puts it away.
 */
#include "battle/enemies/damage_listener.h"

#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/health_bar.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "battle/hud/floating_text.h"
#include "widgets/kit.h"

namespace orsk {

void DamageListener::Enabled() {
    enemyMotor.OnTakeDamage.AddOnce(*this, &DamageListener::OnTakeDamage);
    enemyMotor.OnHeal.AddOnce(*this, &DamageListener::Refresh);
    enemyMotor.OnDeath.AddOnce(*this, &DamageListener::HideHPBar);
}

void DamageListener::ResetHPBar() {
    healthBar->Reset();
    totalDamageTaken = 0;
    HideHPBar();
}

// The bar takes a share, not points: 30 health of 120 gives 0.25.
void DamageListener::UpdateHealthBar() const { healthBar->SetValue(enemyMotor.currentHealth / enemyMotor.MaxHealth); }

void DamageListener::UpdateTierText(int tier) const { tierText->SetText(ToText(tier)); }

void DamageListener::OnTakeDamage(float damage, DamageType /*damageType*/, StatusEffectType type, bool isCrit) {
    totalDamageTaken += damage;
    if (totalDamageText) {
        // Only the text is rounded. The sum keeps its fractions, so three hits of 0.4 read 0, 1
        // and 1.
        totalDamageText->SetText(ToText(RoundToInt(totalDamageTaken)));
    }
    if (auto* texts = FloatingTextSpawner::Instance()) {
        texts->ShowFloatingText(Position(), damage, type, isCrit);
    }
    Refresh();
}

void DamageListener::Refresh() const {
    UpdateHealthBar();
    ShowHPBar();
}

DamageListener& AddDamageListener(EnemyMotor& enemy, float height, bool showsDamageTotal) {
    const Theme& theme = Theme::Get();
    auto& listener = enemy.object.Add<DamageListener>(enemy);
    PinnedCanvas& canvas = AddPinnedCanvas(enemy.object, "HealthBar", Vec3::Up * height).Inactive();
    listener.healthBarParent = canvas.object;
    listener.healthBar = AddWidget<HealthBar>(canvas, "Bar", theme.Of(Tone::Danger)).Sized(enemy.IsBoss ? 120 : 58, 14);
    listener.tierText = AddLabel(canvas, "Tier", "?", TextStyle::Muted).FontSize(26).CenteredAt(Anchor::Left, {-14, 0});

    if (showsDamageTotal) {
        listener.totalDamageText = AddLabel(canvas, "Total", {}, TextStyle::Small).CenteredAt(Anchor::Right, {40, 0});
    }
    // The effects sit on the same canvas, so they show and hide with the bar. The enemy's
    // `statusEffectHandler` must be set before this call.
    enemy.statusEffectHandler->statusEffectBarHolder =
        AddGroup(canvas, "Effects").Row(2).CenteredAt(Anchor::Top, {0, 18}).object;
    return listener;
}

} // namespace orsk
