/*
 * Names the keys under which cards and their catalogue are stored. A card adds its own keys to
 * those of an ability, and must have a CardData block.
 */
#include "core/definitions/card_definition.h"

#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void CardData::Fields(Archive& a) {
    a("Name", Name)("cardIcon", cardIcon)("Type", Type)("Rarity", Rarity)("Tags", Tags);
}

void WaveModifierSO::Fields(Archive& a) {
    // Without this call a card would lose the ability's keys and its default abilityID.
    AbilityStrategySO::Fields(a);
    a("AssociatedID", AssociatedID).Require("CardData", CardData)("CardInfo", CardInfo);
}

void WaveModifierDatabaseSO::Fields(Archive& a) { a("WaveModifiers", WaveModifiers); }

} // namespace orsk
