#pragma once

#include "engine/scene/component.h"

namespace orsk {

class AbilityComponent;
class AssetTypes;

/// Gives the hero on its object the perks that the player has awakened, as it starts.
class HeroPassiveBootstrapper final : public Component {
public:
    explicit HeroPassiveBootstrapper(AbilityComponent& abilities) : abilityComponent(abilities) {}

    /// With none awakened, it leaves the hero the perks that it has.
    void ApplyPassivesFromSave() const;

private:
    void Started() override { ApplyPassivesFromSave(); }

    AbilityComponent& abilityComponent;
};

void RegisterPerkAssets(AssetTypes& types);

} // namespace orsk
