#pragma once

namespace orsk {

class AssetTypes;
class CardManager;

/// Makes the hand with its screen, the reroll and the placement overlay, and has the game pause for them.
CardManager& BuildCardHand();

void RegisterCardAssets(AssetTypes& types);

} // namespace orsk
