#pragma once

#include "core/instances/entity_instance.h"
#include "core/rewards/reward_entry.h"

#include <optional>

/// Turns the rewards that stand for something else into it: an element into new instances of towers or spells that the
/// player already has, and a generic scroll stack into their scrolls. Nothing here pays or saves.
namespace orsk::RewardExpansionUtils {

bool IsTowerElement(std::string_view id);
bool IsSpellElement(std::string_view id);
/// "TowerStack" or "SpellStack".
bool IsGenericScroll(std::string_view id);
/// "TowerStack".
bool IsTowerScroll(std::string_view id);
std::optional<RarityType> ParseRarityFromResourceID(std::string_view id);

std::vector<std::string> GetUnlockedTowerDefinitionIDs();
std::vector<std::string> GetUnlockedSpellDefinitionIDs();
/// The definitions of which the player owns an instance, or those of which the player owns none.
std::vector<std::string> GetContentIDs(bool isTower, bool unlocked);
const ResourceTypeSO* GetScrollResourceForContent(std::string_view contentId, bool isTower);
/// Shares that differ by at most one; chance decides who gets the larger.
OrderedMap<std::string, int> DistributeEqual(const std::vector<std::string>& ids, int amount);

// These add the instances to the save record, and return them.
std::vector<Ref<TowerInstanceData>> ExpandTowerElement(std::string_view resourceID, int amount);
std::vector<Ref<SpellInstanceData>> ExpandSpellElement(std::string_view resourceID, int amount);

/// Spreads the stack over the owned definitions, or over all of them while none is owned.
std::vector<ResolvedReward> ExpandGenericScroll(int totalAmount, bool isTower);

} // namespace orsk::RewardExpansionUtils
