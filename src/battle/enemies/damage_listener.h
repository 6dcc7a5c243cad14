#pragma once

#include "battle/enemies/damagable.h"
#include "engine/scene/component.h"

namespace orsk {

class EnemyMotor;
class HealthBar;
class Label;

/// What floats above an enemy: its health bar with its tier, and a number for each hit.
class DamageListener final : public Component {
public:
    explicit DamageListener(EnemyMotor& enemy) : enemyMotor(enemy) {}

    /// Holds all the widgets.
    Ref<Object> healthBarParent;
    Ref<HealthBar> healthBar;
    Ref<Label> tierText;
    /// Optional.
    Ref<Label> totalDamageText;

    void ShowHPBar() const { healthBarParent->SetActive(true); }
    void HideHPBar() const { healthBarParent->SetActive(false); }
    /// Full and hidden, with no damage counted.
    void ResetHPBar();
    void UpdateHealthBar() const;
    void UpdateTierText(int tier) const;

private:
    void Enabled() override;
    void OnTakeDamage(float damage, DamageType damageType, StatusEffectType type, bool isCrit);
    void Refresh() const;

    EnemyMotor& enemyMotor;
    float totalDamageTaken = 0;
};

/// Hangs the bar at that height above the enemy.
DamageListener& AddDamageListener(EnemyMotor& enemy, float height, bool showsDamageTotal);

} // namespace orsk
