#include "core/definitions/ability_strategy.h"

#include "core/common/defaults.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void AbilityStrategySO::Fields(Archive& a) {
    a("abilityID", abilityID)("icon", icon)("Description", description)("definitionRarity", rarity);
    FillEmpty(AssetName(), abilityID);
}

} // namespace orsk
