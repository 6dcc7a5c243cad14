/*
 * Holds the data of the prototype shop's levels: their prices, their checks and the mechanics they
 * refer to. A mechanic passes its amount to the gameplay database, while the level list answers
 * what a level costs and whether given resources cover it.
 */
#include "devtools/shop_levels/shop_level.h"

#include "engine/data/archive.h"
#include "progress/modes/gameplay_database.h"

namespace orsk::dev {

void LevelMechanicAbilitySO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("incrementAmount", incrementAmount);
}

void IncrementInnitCastleHP::ExecuteAbility(Object& /*anchor*/) {
    GameplayDatabase::Ensure().IncrementInnitCastleHP(float(incrementAmount));
}

void IncrementInnitCastleHP::UpdateDescription() {
    description = Format("Increment {0} innit castle HP at the start of the level", incrementAmount);
}

void IncrementInnitGoldSO::ExecuteAbility(Object& /*anchor*/) {
    GameplayDatabase::Ensure().IncrementInnitGold(incrementAmount);
}

void IncrementInnitNodeCountSO::ExecuteAbility(Object& /*anchor*/) {
    GameplayDatabase::Ensure().IncrementInnitNodeCount(incrementAmount);
}

void ShopLevel::Fields(Archive& a) {
    a("requirements", requirements)("description", description).Require("levelMechanicAbility", levelMechanicAbility);
}

const std::vector<ResourceRequirement>& ShopLevelDatabaseSO::GetRequirementsForLevel(int levelIndex) const {
    if (HasLevel(levelIndex)) {
        return levels[levelIndex].requirements;
    }
    Log::Warning("Level index {0} is out of range!", levelIndex);
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<ResourceRequirement> none;
    return none;
}

bool ShopLevelDatabaseSO::CanAffordLevel(int levelIndex, const ResourceManager::Amounts& playerResources) const {
    // Deducts from a copy, so the caller's amounts stay untouched. With 100 held and rows of 70
    // and 40 of one resource, 30 is left, then -10, and the level is refused. A level without
    // requirements is affordable; an index out of range is not.
    ResourceManager::Amounts left = playerResources;
    return HasLevel(levelIndex) &&
           std::ranges::all_of(levels[levelIndex].requirements, [&](const ResourceRequirement& row) {
               return (left[row.ResourceType] -= row.Amount) >= 0;
           });
}

void ShopLevelDatabaseSO::Fields(Archive& a) { a("levels", levels); }

void ShopLevelDatabaseSO::Check(Problems& problems) const {
    for (const ShopLevel& level : levels) {
        for (const ResourceRequirement& row : level.requirements) {
            // Passes each row as a price of its own, not the level's whole list.
            CheckPrice({row}, problems);
        }
    }
}

} // namespace orsk::dev
