#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphics.h"

namespace orsk {

/// A round medallion for something to cast. Whoever owns it switches its parts.
class AbilityButton final : public Fluent<AbilityButton, Button> {
public:
    AbilityButton();

    /// Glows behind it while it is armed.
    Image& selectedCircle;
    Image& icon;
    /// A veil over the icon: whole while armed, and swept away by the cooldown.
    Image& cooldownFill;
    Label& cooldownText;
    /// Shown while it is armed.
    Widget& closeIcon;

    void ShowArmed(bool armed);
    /// `share` of the cooldown is left. It cannot be pressed meanwhile.
    void ShowCooldown(float share, int seconds);
    bool IsCoolingDown() const { return shownSeconds >= 0; }
    /// The cooldown is over.
    void ShowReady();

private:
    void Draw(DrawList& list) const override;

    int shownSeconds = -1;
};

inline AbilityButton& AddAbilityButton(Object& parent, std::string name) {
    return AddWidget<AbilityButton>(parent, std::move(name));
}

} // namespace orsk
