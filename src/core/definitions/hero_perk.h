#pragma once

#include "engine/data/asset.h"

namespace orsk {

class BaseHero;
class Sprite;

/// A hero's perk: behaviour that lasts for as long as it is registered on the hero of a level.
///
/// The asset itself holds the perk's state, and outlives the level. Refer to one with a `Ref` that is not const.
class PassiveAbilitySO : public Asset {
public:
    Ref<const Sprite> statIcon;

    virtual void Register(BaseHero& hero) = 0;
    virtual void Unregister(BaseHero& hero) = 0;

    // The perk's row on the hero screens.
    virtual std::string GetStatName() const { return "Stat"; }
    virtual std::string GetValueText() const { return {}; }
    virtual std::string GetDescription() const { return {}; }

    void Fields(Archive& a) override;
};

} // namespace orsk
