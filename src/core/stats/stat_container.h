#pragma once

#include "core/stats/stat_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace orsk {

enum class ModifierType { Flat, Percentage };

/// A change to one stat, added and removed under an identifier that its owner chooses.
struct StatModifier {
    std::string ModifierID;
    ModifierType Type = ModifierType::Flat;
    /// In the stat's unit, or a fraction for `Percentage` (0.25 adds a quarter).
    float Value = 0;
    /// Carried for the owner: no modifier expires by itself.
    float Duration = 0;
    float AppliedTime = 0;
};

/// One stat: a base value and the modifiers on it.
struct BaseStat {
    float BaseValue = 0;
    std::vector<StatModifier> FlatModifiers;
    std::vector<StatModifier> PercentModifiers;

    /// Never replaces: the same identifier added twice counts twice.
    void AddModifier(StatModifier modifier);
    /// Removes every modifier with the identifier; false when there was none.
    bool RemoveModifier(std::string_view modifierID);
    void ClearAllModifiers();
    bool HasModifiers() const { return !FlatModifiers.empty() || !PercentModifiers.empty(); }

    float GetTotalFlat() const;
    float GetTotalPercentage() const;
    float EffectiveValue() const { return (BaseValue + GetTotalFlat()) * (GetTotalPercentage() + 1); }
};

/// Stats that can be read and modified. A stat that was never set reads 0.
class IStatContainer {
public:
    virtual ~IStatContainer() = default;

    /// (base + flat modifiers) x (1 + percentage modifiers)
    virtual float GetEffectiveStat(StatType type) const = 0;
    virtual void SetBaseStat(StatType type, float value) = 0;
    virtual void AddModifier(StatType type, StatModifier modifier) = 0;
    virtual void RemoveModifier(StatType type, std::string_view modifierID) = 0;
    virtual bool HasStat(StatType type) const = 0;
    virtual void ClearModifiers(StatType type) = 0;
    virtual float GetBaseStat(StatType type) const = 0;
    /// The sum of the stat's flat modifiers that bear this identifier.
    virtual float GetModifierTotal(StatType type, std::string_view modifierID) const = 0;
};

/// The live stats of one owned tower or spell.
class StatContainer final : public IStatContainer {
public:
    StatContainer() = default;
    explicit StatContainer(const StatMap& baseValues);

    float GetEffectiveStat(StatType type) const override;
    void SetBaseStat(StatType type, float value) override { stats[type].BaseValue = value; }
    void AddModifier(StatType type, StatModifier modifier) override;
    void RemoveModifier(StatType type, std::string_view modifierID) override;
    bool HasStat(StatType type) const override { return stats.Contains(type); }
    void ClearModifiers(StatType type) override;
    float GetBaseStat(StatType type) const override;
    float GetModifierTotal(StatType type, std::string_view modifierID) const override;

    void ClearAllModifiers();
    void DebugLogStats() const;

private:
    OrderedMap<StatType, BaseStat> stats;
};

} // namespace orsk
