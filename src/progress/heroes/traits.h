#pragma once

#include "core/rarity/rarity_type.h"
#include "core/resources/resource_type.h"
#include "core/stats/stat_type.h"

namespace orsk {

/// A rolled bonus that a hero carries into levels.
class TraitSO final : public Asset {
public:
    /// Held by saves. It is the asset's name unless content gives another.
    std::string traitID;
    std::string traitName;
    /// Content quotes the numbers below in it by their keys.
    std::string traitDescription;
    Ref<const Sprite> traitIcon;
    /// The fraction added to the damage.
    float damageMultiplier = 0;
    float critChanceBonus = 0;
    /// The fraction taken off the time between attacks.
    float attackSpeedMultiplier = 0;
    /// Of the heroes that can roll it.
    RarityType minimumRarity = RarityType::Common;
    /// Only shown: a roll gives every trait that it allows the same chance.
    float rollChance = 0.25f;

    /// The hero's stats that it changes, as the hero's pages name them.
    std::vector<StatType> ChangedStats() const;

    void Fields(Archive& a) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
};

/// Every trait, in the order shown, and what a roll is paid with.
class TraitCatalogue final : public Asset {
public:
    static const TraitCatalogue& Get() { return Assets::Get<TraitCatalogue>("TraitCatalogue"); }

    std::vector<Ref<const TraitSO>> allTraits;
    Ref<const ResourceTypeSO> traitCurrency;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Looks traits up and rolls them. It holds no state, so it works in any scene.
class MetaTraitManager {
public:
    static constexpr int RollCost = 1;

    static const std::vector<Ref<const TraitSO>>& GetAllTraits() { return TraitCatalogue::Get().allTraits; }
    /// Null for an unknown id, and so for an empty slot.
    static const TraitSO* GetTraitByID(std::string_view id);
    static std::vector<const TraitSO*> GetEligibleTraits(RarityType rarity);

    /// Pays, puts a random trait into the slot, saves, and returns the trait. Null when nothing was paid or changed.
    static const TraitSO* TryRollTraitForHero(std::string_view heroID, int slotIndex);
};

namespace TraitSlotHelper {

inline constexpr int MostSlots = 3;
int GetMaxTraitCount(RarityType rarity);

} // namespace TraitSlotHelper

} // namespace orsk
