#pragma once

#include "engine/scene/component.h"

namespace orsk {

class CastleHealthComponent;
class HealthBar;
class Label;

/// A castle's health, as a number on a bar.
class CastleGameplayUI final : public Component {
public:
    Ref<CastleHealthComponent> castleHealthComponent;
    Ref<Label> castleHPText;
    Ref<HealthBar> hpBar;

    /// After a revive: fills the bar, which shows no hit for a moment.
    void FullHP();

private:
    void Started() override { Refresh(); }
    void Update() override;
    void Refresh();
    void WriteText();

    float shownHealth = 0;
    bool isFullHPActive = false;
};

/// Hangs the bar by the castle.
CastleGameplayUI& AddCastleGameplayUI(CastleHealthComponent& health);

} // namespace orsk
