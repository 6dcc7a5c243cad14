#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Archive;
class BaseHero;
class PassiveAbilitySO;

/// One step of the hero's upgrade card, in percent.
struct HeroTempUpgradeData {
    float damageAmount = 0;
    /// In points.
    float critChanceAmount = 0;
    float moveSpeedAmount = 0;
    float critDamageAmount = 0;

    void Fields(Archive& a);
};

/// Makes the hero on its object stronger for the rest of the level.
class GameplayUpgradeComponent final : public Component {
public:
    explicit GameplayUpgradeComponent(BaseHero& hero) : baseHero(hero) {}

    /// Steps compound.
    void ApplyUpgrade(const HeroTempUpgradeData& data);

private:
    BaseHero& baseHero;
};

/// Keeps the hero's perks registered, until it is disabled.
class AbilityComponent final : public Component {
public:
    explicit AbilityComponent(BaseHero& hero) : baseHero(hero) {}

    /// Unregisters the perks that it had first.
    void SetPassiveAbilities(std::vector<Ref<PassiveAbilitySO>> perks);
    const std::vector<Ref<PassiveAbilitySO>>& PassiveAbilities() const { return passiveAbilities; }

private:
    void Disabled() override { UnregisterAll(); }
    void UnregisterAll();

    BaseHero& baseHero;
    std::vector<Ref<PassiveAbilitySO>> passiveAbilities;
    bool registered = false;
};

} // namespace orsk
