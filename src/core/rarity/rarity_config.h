#pragma once

#include "core/rarity/rarity_type.h"
#include "engine/data/asset.h"

#include <optional>

namespace orsk {

/// What each rarity allows. The game's one table is the asset "RarityConfig"; ask it through `RarityHelper`.
class RarityConfigSO final : public Asset {
public:
    /// The defaults are those of a rarity that has no row.
    struct RarityData {
        RarityType Rarity = RarityType::Common;
        int LevelCap = 10;
        int PassiveAbilitySlots = 0;
        int MergeRequirement = 2;
        /// What a merge produces. Common means that there is none.
        RarityType NextRarity = RarityType::Common;

        void Fields(Archive& a);
    };

    std::vector<RarityData> RarityConfigs;
    int BaseLevelCapIncrement = 10;

    const RarityData* GetRarityData(RarityType rarity) const;
    int GetMaxLevel(RarityType rarity) const { return RowOrDefault(rarity).LevelCap; }
    int GetPassiveAbilitySlotCount(RarityType rarity) const { return RowOrDefault(rarity).PassiveAbilitySlots; }
    int GetMergeRequirement(RarityType rarity) const { return RowOrDefault(rarity).MergeRequirement; }
    std::optional<RarityType> GetNextRarity(RarityType rarity) const;
    bool CanMerge(RarityType rarity) const { return GetNextRarity(rarity).has_value(); }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    RarityData RowOrDefault(RarityType rarity) const;
};

/// The rarity rules in force: those of the content, or built-in ones when it has none.
class RarityHelper {
public:
    /// Looked for once a run. Null when the content has none.
    static const RarityConfigSO* GetConfig();

    static int GetMaxLevel(RarityType rarity) { return Rules().GetMaxLevel(rarity); }
    static int GetPassiveAbilitySlotCount(RarityType rarity) { return Rules().GetPassiveAbilitySlotCount(rarity); }
    static int GetMergeRequirement(RarityType rarity) { return Rules().GetMergeRequirement(rarity); }
    static std::optional<RarityType> GetNextRarity(RarityType rarity) { return Rules().GetNextRarity(rarity); }
    static bool CanMerge(RarityType rarity) { return Rules().CanMerge(rarity); }

private:
    static const RarityConfigSO& Rules();
};

} // namespace orsk
