#pragma once

#include "engine/scene/component.h"

namespace orsk {

class EnemyMotor;

/// An enemy's tier: each one above the first adds health and makes its loot richer.
class EnemyTierComponent final : public Component {
public:
    explicit EnemyTierComponent(EnemyMotor& motor) : enemy(motor) {}

    /// 0 until one is applied, as on a summoned minion.
    int Tier = 0;

    void ApplyTierStats(int tier);
    void UpdateTierText() const;
    float GetLootChanceMultiplier() const;
    float GetLootAmountMultiplier() const;
    float GetXPMultiplier() const;

private:
    float Growth(float step) const { return 1 + step * float(Max(0, Tier - 1)); }

    EnemyMotor& enemy;
};

} // namespace orsk
