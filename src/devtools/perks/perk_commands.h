#pragma once

namespace orsk {
class Component;
}

namespace orsk::dev {

/// Offers the "Sandbox/Perk..." commands, which try any perk on the level's hero, for as long as `owner` lives.
void OfferPerkCommands(Component& owner);

} // namespace orsk::dev
