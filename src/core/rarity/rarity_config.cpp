/*
 * Answers what a rarity allows from a table of rows, and chooses the table in force. A rarity
 * without a row is given a default one, so the getters need no null test. RarityHelper prefers the
 * authored asset and falls back on a built-in table; one object per run holds both, so the search
 * and its warning happen once.
 */
#include "core/rarity/rarity_config.h"

#include "engine/data/archive.h"

namespace orsk {

namespace {

constexpr int MergeScreenSlots = 3;

/// Looks for the asset once a run.
struct RulesInForce {
    RulesInForce() {
        using enum RarityType;
        // The values follow the field order of RarityData: Rare has level cap 20, 1 passive slot,
        // needs 2 copies and becomes Epic. Legendary omits the last one and so keeps Common, which
        // ends the chain.
        builtIn.RarityConfigs = {
            {Common, 10, 0, 2, Rare}, {Rare, 20, 1, 2, Epic}, {Epic, 30, 2, 2, Legendary}, {Legendary, 40, 3, 2}};
        // Members are initialised before this body runs, so the search is already done.
        if (!authored) {
            Log::Warning("[RarityHelper] RarityConfigSO not found in Resources! Using hardcoded fallback values.");
        }
    }

    Ref<const RarityConfigSO> authored = Assets::Find<RarityConfigSO>("RarityConfig");
    RarityConfigSO builtIn;
};

} // namespace

void RarityConfigSO::RarityData::Fields(Archive& a) {
    a.Require("Rarity", Rarity).Require("LevelCap", LevelCap)("PassiveAbilitySlots", PassiveAbilitySlots);
    a("MergeRequirement", MergeRequirement)("NextRarity", NextRarity);
}

const RarityConfigSO::RarityData* RarityConfigSO::GetRarityData(RarityType rarity) const {
    const auto row = std::ranges::find(RarityConfigs, rarity, &RarityData::Rarity);
    return row == RarityConfigs.end() ? nullptr : &*row;
}

RarityConfigSO::RarityData RarityConfigSO::RowOrDefault(RarityType rarity) const {
    const RarityData* row = GetRarityData(rarity);
    return row ? *row : RarityData{};
}

std::optional<RarityType> RarityConfigSO::GetNextRarity(RarityType rarity) const {
    const RarityType next = RowOrDefault(rarity).NextRarity;
    // A rarity without a row ends here too, as the default row's next rarity is Common.
    return next == RarityType::Common ? std::nullopt : std::optional(next);
}

void RarityConfigSO::Fields(Archive& a) {
    a("RarityConfigs", RarityConfigs)("BaseLevelCapIncrement", BaseLevelCapIncrement);
}

void RarityConfigSO::Check(Problems& problems) const {
    for (const RarityType rarity : EnumValues<RarityType>()) {
        problems.Require(GetRarityData(rarity), "{0} has no row", rarity);
        // A missing row counts as the default 2 copies, which passes, so it is reported only once.
        problems.Require(GetMergeRequirement(rarity) <= MergeScreenSlots,
                         "a merge of {0} needs more copies than the merge screen's {1} slots", rarity,
                         MergeScreenSlots);
    }
}

const RarityConfigSO* RarityHelper::GetConfig() { return PerRun<RulesInForce>().authored; }

const RarityConfigSO& RarityHelper::Rules() {
    const RarityConfigSO* authored = GetConfig();
    return authored ? *authored : PerRun<RulesInForce>().builtIn;
}

} // namespace orsk
