/*
 * Keeps a base value and two lists of modifiers for each stat, and works totals out afresh at
 * every read, so a change to a list shows at once. Setting or adding creates a missing entry,
 * while reads, removals and clears only look it up and leave the map as it is.
 */
#include "core/stats/stat_container.h"

#include "engine/text/log.h"

namespace orsk {

namespace {

float Total(const std::vector<StatModifier>& modifiers) {
    // The sum runs in double and is narrowed once at the end, which keeps rounding errors from
    // building up over many modifiers.
    double sum = 0;
    for (const StatModifier& modifier : modifiers) {
        sum += modifier.Value;
    }
    return static_cast<float>(sum);
}

} // namespace

void BaseStat::AddModifier(StatModifier modifier) {
    // The list is chosen before the move below, which gives the modifier away.
    auto& list = modifier.Type == ModifierType::Flat ? FlatModifiers : PercentModifiers;
    list.push_back(std::move(modifier));
}

bool BaseStat::RemoveModifier(std::string_view modifierID) {
    const auto matches = [&](const StatModifier& modifier) { return modifier.ModifierID == modifierID; };
    // The two counts are added rather than joined with `||`, which would stop at a match in the
    // flat list and leave the percentage modifiers in place.
    return std::erase_if(FlatModifiers, matches) + std::erase_if(PercentModifiers, matches) > 0;
}

void BaseStat::ClearAllModifiers() {
    FlatModifiers.clear();
    PercentModifiers.clear();
}

float BaseStat::GetTotalFlat() const { return Total(FlatModifiers); }

// Fractions add up and do not compound: two of 0.25 on a base of 100 give 100 x 1.5 = 150, not
// 156.25.
float BaseStat::GetTotalPercentage() const { return Total(PercentModifiers); }

StatContainer::StatContainer(const StatMap& baseValues) {
    for (const auto& [type, value] : baseValues) {
        stats[type].BaseValue = value;
    }
}

float StatContainer::GetEffectiveStat(StatType type) const {
    const BaseStat* stat = stats.Find(type);
    return stat ? stat->EffectiveValue() : 0;
}

float StatContainer::GetBaseStat(StatType type) const {
    const BaseStat* stat = stats.Find(type);
    return stat ? stat->BaseValue : 0;
}

float StatContainer::GetModifierTotal(StatType type, std::string_view modifierID) const {
    float total = 0;
    if (const BaseStat* stat = stats.Find(type)) {
        for (const StatModifier& modifier : stat->FlatModifiers) {
            total += modifier.ModifierID == modifierID ? modifier.Value : 0;
        }
    }
    return total;
}

void StatContainer::AddModifier(StatType type, StatModifier modifier) {
    if (!HasStat(type)) {
        Log::Warning("[StatContainer] Stat {0} not initialized, creating with base 0", type);
    }
    stats[type].AddModifier(std::move(modifier));
}

void StatContainer::RemoveModifier(StatType type, std::string_view modifierID) {
    // A stat with no entry is passed over in silence; the trace is for an entry that lacks the
    // modifier.
    if (BaseStat* stat = stats.Find(type); stat && !stat->RemoveModifier(modifierID)) {
        Log::Trace("[StatContainer] Modifier {0} not found on stat {1}", modifierID, type);
    }
}

void StatContainer::ClearModifiers(StatType type) {
    if (BaseStat* stat = stats.Find(type)) {
        stat->ClearAllModifiers();
    }
}

void StatContainer::ClearAllModifiers() {
    for (auto& [type, stat] : stats) {
        stat.ClearAllModifiers();
    }
}

void StatContainer::DebugLogStats() const {
    Log::Info("=== StatContainer Debug ===");
    for (const auto& [type, stat] : stats) {
        Log::Info("{0}: Base={1}, Flat={2}, Percent={3}, Effective={4}", type, stat.BaseValue, stat.GetTotalFlat(),
                  stat.GetTotalPercentage(), stat.EffectiveValue());
    }
}

} // namespace orsk
