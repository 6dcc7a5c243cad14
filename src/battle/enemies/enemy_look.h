#pragma once

#include "engine/scene/component.h"

#include <array>

namespace orsk {

class EnemyMotor;
class ModelView;

/// Makes an enemy look how it is: flashing at a hit, burning, frozen, stunned or marked, and striding at its pace.
class EnemyLook final : public Component {
public:
    /// `height` is that of the top of its head.
    EnemyLook(EnemyMotor& motor, ModelView& model, float height);

private:
    enum class State { Burning, Frozen, Electrified, Weakened, Marked, Stunned, Slowed, Hastened, Count };

    void Created() override;
    void Enabled() override;
    void ShowMotion();
    void Flinch() const;
    void ShowStatusEffects();
    void Show(State state, bool on);
    void Recoat() const;

    EnemyMotor& enemy;
    ModelView& view;
    float top;
    std::array<bool, static_cast<int>(State::Count)> shown{};
    /// Made hidden with the enemy, so that a pooled enemy's looks cost nothing to show in a fight.
    std::array<Ref<Object>, static_cast<int>(State::Count)> effects;
};

/// On an enemy's model: turns the moment of the blow in its attack clip into the blow itself.
class EnemyAnimationReceiver final : public Component {
public:
    explicit EnemyAnimationReceiver(EnemyMotor& motor);

    void Attack();

private:
    EnemyMotor& enemy;
};

} // namespace orsk
