/*
 * Passes the fields common to abilities through an archive, using the asset's name for an empty
 * id, and after loading fills the description's slots from the ability's own numbers.
 */
#include "core/definitions/ability_strategy.h"

#include "core/common/defaults.h"
#include "engine/data/archive.h"
#include "engine/data/quoted_numbers.h"
#include "engine/draw/sprite.h"

namespace orsk {

void AbilityStrategySO::Fields(Archive& a) {
    a("abilityID", abilityID)("icon", icon)("Description", description)("definitionRarity", rarity);
    FillEmpty(AssetName(), abilityID);
}

void AbilityStrategySO::Loaded() {
    if (HasUnfilledSlot(description)) {
        description = QuoteNumbers(description, *this);
    }
}

} // namespace orsk
