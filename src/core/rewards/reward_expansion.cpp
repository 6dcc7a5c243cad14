/*
 * Turns an element reward into new owned instances, and a generic scroll stack into scrolls for
 * particular towers or spells. Both read the player's save through GetContentIDs, where a
 * definition counts as unlocked once an instance of it is owned. The element path parses a rarity
 * out of the resource id, picks owned definitions at random and adds each new instance to the save
 * record. The scroll path leaves the record alone: it splits the amount over its targets, looks up
 * a scroll resource for each, and passes on the shares that found none.
 */
#include "core/rewards/reward_expansion.h"

#include "core/common/lists.h"
#include "core/definitions/definition_database.h"
#include "core/resources/resource_database.h"
#include "core/save/meta_save_manager.h"
#include "engine/math/random.h"
#include "engine/text/strings.h"

namespace orsk::RewardExpansionUtils {

namespace {

using Scrolls = std::vector<ResolvedReward>;

// Several instances can share one definition, so each id is kept once. Repeats would weight the
// random pick in ExpandElement and upset the shares in DistributeEqual.
template <class Instances> std::vector<std::string> DefinitionIDsOf(const Instances& owned) {
    std::vector<std::string> ids;
    for (const auto& [id, instance] : owned) {
        if (!instance.DefinitionID.empty()) {
            AddDistinct(ids, instance.DefinitionID);
        }
    }
    return ids;
}

// Null definitions are skipped, and the result keeps the order of the definitions.
template <class Definitions>
std::vector<std::string> IDsOutside(const Definitions& definitions, const std::vector<std::string>& owned) {
    std::vector<std::string> ids;
    for (const IDefinition* definition : definitions) {
        if (definition && std::ranges::find(owned, definition->ID()) == owned.end()) {
            ids.push_back(definition->ID());
        }
    }
    return ids;
}

// Null when there is no save manager, no resource database or no such resource. Callers take null
// to mean that no scroll exists.
const ResourceTypeSO* FindResource(std::string_view id) {
    const MetaSaveManager* saves = MetaSaveManager::Instance();
    return saves && saves->resourceDataBase ? saves->resourceDataBase->GetByID(id) : nullptr;
}

template <class Instance>
Instance& Grant(OrderedMap<std::string, Instance>& owned, const InstancedDefinition& definition, RarityType rarity) {
    // Counted before the new instance goes in, so that with two copies owned the next one is named
    // "#3".
    const auto copies =
        std::ranges::count(owned, definition.ID(), [](const auto& row) { return row.second.DefinitionID; });
    Instance instance;
    instance.InitializeFrom(definition, rarity);
    instance.DisplayName = Format("{0} #{1}", definition.Name(), copies + 1);
    Log::Info("[RewardExpansionUtils] Created {0} instance: {1} (DefinitionID: {2}, InstanceID: {3}, Rarity: {4})",
              ToLower(EnumName(instance.Type)), instance.DisplayName, instance.DefinitionID, instance.InstanceID,
              rarity);
    // Rows are keyed by instance and not by definition, which lets copies of one definition stand
    // side by side. The reference returned is to the stored row, not to the local one.
    return owned[instance.InstanceID] = instance;
}

template <class Instance>
std::vector<Ref<Instance>> ExpandElement(OrderedMap<std::string, Instance> PlayerSaveData::* collection,
                                         EntityType type, std::string_view resourceID, int amount) {
    const std::string kind = ToLower(EnumName(type));
    const std::optional<RarityType> rarity = ParseRarityFromResourceID(resourceID);
    // Reading the pool once is enough: the loop below grants copies of definitions that are owned
    // already, so the set of owned ids stays the same.
    const std::vector<std::string> pool = GetContentIDs(type == EntityType::Tower, true);
    if (amount <= 0 || resourceID.empty()) {
        Log::Warning("[RewardExpansionUtils] Invalid parameters for Expand{0}Element: resourceID={1}, amount={2}", type,
                     resourceID, amount);
        return {};
    }
    if (!rarity) {
        Log::Warning("[RewardExpansionUtils] Invalid {0} element resource ID: {1}", kind, resourceID);
        return {};
    }
    if (pool.empty()) {
        Log::Warning("[RewardExpansionUtils] No unlocked {0}s found for {0} element expansion!", kind);
        return {};
    }
    std::vector<Ref<Instance>> created;
    // Each round picks afresh from the whole pool, so one definition can come up several times. An
    // id without a definition uses up its round, and the result is then shorter than the amount.
    for (int i = 0; i < amount; ++i) {
        const std::string& id = Random().Pick(pool);
        if (const InstancedDefinition* definition = FindDefinition(id, type)) {
            created.emplace_back(Grant(PlayerSave().*collection, *definition, *rarity));
        } else {
            Log::Warning("[RewardExpansionUtils] {0} definition '{1}' not found!", type, id);
        }
    }
    Log::Info("[RewardExpansionUtils] Expanded {0} x{1}: Created {2} {3} instances with {4} rarity", resourceID, amount,
              created.size(), kind, *rarity);
    return created;
}

/// Gives the shares that had no scroll of their own to the others, or else back to the generic stack.
void Redistribute(Scrolls& scrolls, int leftover, bool isTower) {
    // No target had a scroll, so the whole leftover becomes a single row of the generic stack,
    // provided that resource can be found.
    if (scrolls.empty()) {
        if (const ResourceTypeSO* stack = FindResource(isTower ? ResourceIds::TowerStack : ResourceIds::SpellStack)) {
            Log::Warning("[RewardExpansionUtils]  No valid targets found; fallback to GENERIC {0} x{1}",
                         stack->resourceID, leftover);
            scrolls.push_back({stack, leftover});
        }
        return;
    }
    const int targets = Count(scrolls);
    for (int i = 0; i < targets; ++i) {
        // The first targets take the remainder, one each. A leftover of 7 over 3 targets adds 3, 2
        // and 2.
        scrolls[i].Amount += leftover / targets + (i < leftover % targets ? 1 : 0);
    }
    Log::Info("[RewardExpansionUtils]  Redistributed leftover={0} across {1} valid targets.", leftover, targets);
}

} // namespace

// A substring test, unlike the exact match for scroll stacks, because an element's id also carries
// the rarity name that ParseRarityFromResourceID looks for.
bool IsTowerElement(std::string_view id) { return Contains(id, "TowerElement"); }

bool IsSpellElement(std::string_view id) { return Contains(id, "SpellElement"); }

bool IsGenericScroll(std::string_view id) { return IsTowerScroll(id) || id == ResourceIds::SpellStack; }

bool IsTowerScroll(std::string_view id) { return id == ResourceIds::TowerStack; }

// The first rarity, in the order of EnumValues, whose name occurs anywhere in the id. An id that
// contained two of the names would get the earlier one.
std::optional<RarityType> ParseRarityFromResourceID(std::string_view id) {
    for (const RarityType rarity : EnumValues<RarityType>()) {
        if (Contains(id, EnumName(rarity))) {
            return rarity;
        }
    }
    return std::nullopt;
}

std::vector<std::string> GetUnlockedTowerDefinitionIDs() { return GetContentIDs(true, true); }

std::vector<std::string> GetUnlockedSpellDefinitionIDs() { return GetContentIDs(false, true); }

std::vector<std::string> GetContentIDs(bool isTower, bool unlocked) {
    const PlayerSaveData* save = FindPlayerSave();
    // Without a save both questions have an empty answer, so a caller can't tell this from a
    // player who owns nothing.
    if (!save) {
        return {};
    }
    std::vector<std::string> owned =
        isTower ? DefinitionIDsOf(save->towerInstances) : DefinitionIDsOf(save->spellInstances);
    if (unlocked) {
        return owned;
    }
    const MetaSaveManager& saves = *MetaSaveManager::Instance();
    return isTower ? IDsOutside(saves.towerDatabase->All(), owned)
                   : IDsOutside(saves.abilityDatabase->AllAbilities, owned);
}

const ResourceTypeSO* GetScrollResourceForContent(std::string_view contentId, bool isTower) {
    return FindResource(ScrollResourceID(contentId, isTower ? EntityType::Tower : EntityType::Spell));
}

// The ids must be distinct for the shares to add up to the amount, since a repeated id has a
// single entry in the map. An amount of 8 over 3 ids gives 2 to each, and the remaining 2 go to
// two ids drawn by lot: 3, 3 and 2.
OrderedMap<std::string, int> DistributeEqual(const std::vector<std::string>& ids, int amount) {
    OrderedMap<std::string, int> shares;
    if (ids.empty() || amount <= 0) {
        return shares;
    }
    for (const std::string& id : ids) {
        shares[id] = amount / Count(ids);
    }
    if (const int rest = amount % Count(ids); rest > 0) {
        // Shuffling works in place, so it needs a copy. The remainder is smaller than the number
        // of ids, which keeps first(rest) within the list.
        std::vector<std::string> lucky = ids;
        Random().Shuffle(lucky);
        for (const std::string& id : std::span(lucky).first(rest)) {
            ++shares[id];
        }
    }
    return shares;
}

std::vector<Ref<TowerInstanceData>> ExpandTowerElement(std::string_view resourceID, int amount) {
    return ExpandElement(&PlayerSaveData::towerInstances, EntityType::Tower, resourceID, amount);
}

std::vector<Ref<SpellInstanceData>> ExpandSpellElement(std::string_view resourceID, int amount) {
    return ExpandElement(&PlayerSaveData::spellInstances, EntityType::Spell, resourceID, amount);
}

std::vector<ResolvedReward> ExpandGenericScroll(int totalAmount, bool isTower) {
    // Owned definitions come first; the unowned ones stand in only when nothing is owned. If both
    // lists are empty, no shares are made and the result is empty.
    std::vector<std::string> targets = GetContentIDs(isTower, true);
    if (targets.empty()) {
        targets = GetContentIDs(isTower, false);
    }
    Scrolls scrolls;
    int leftover = 0;
    for (const auto& [id, share] : DistributeEqual(targets, totalAmount)) {
        if (const ResourceTypeSO* scroll = GetScrollResourceForContent(id, isTower)) {
            Log::Trace("[RewardExpansionUtils]  -> OUT {0} ({1}) x{2}", scroll->AssetName(), scroll->resourceID, share);
            scrolls.push_back({scroll, share});
        } else {
            Log::Warning("[RewardExpansionUtils]  MISSING ResourceTypeSO for {0}. Skipping ({1}).", id, share);
            // Shares without a scroll are added up here, to be handed on once all the valid
            // targets are known.
            leftover += share;
        }
    }
    if (leftover > 0) {
        Redistribute(scrolls, leftover, isTower);
    }
    // An amount of 2 over 5 targets leaves three shares of 0. They are dropped only now, because a
    // scroll with a share of 0 can still receive part of the leftover.
    std::erase_if(scrolls, [](const ResolvedReward& scroll) { return scroll.Amount <= 0; });
    return scrolls;
}

} // namespace orsk::RewardExpansionUtils
