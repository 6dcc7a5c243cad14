#pragma once

#include "battle/abilities/area_abilities.h"
#include "engine/scene/singleton.h"

#include <map>
#include <memory>

namespace orsk {

/// How often an ability has been upgraded in this level.
class AbilityWrapperBase {
public:
    virtual ~AbilityWrapperBase() = default;

    int UpgradeLevel() const { return upgradeLevel; }
    void Upgrade() { ++upgradeLevel; }

private:
    int upgradeLevel = 0;
};

/// An ability's upgrades, kept beside its shared asset rather than in it.
template <class T> class AbilityWrapper : public AbilityWrapperBase {
public:
    explicit AbilityWrapper(const T& ability) : baseSO(ability) {}

protected:
    const T& baseSO;
};

/// The lightning spell, its damage and range raised by each upgrade.
class ElectricWrapper final : public AbilityWrapper<ElectricSO> {
public:
    static constexpr float DamageStep = 3;
    static constexpr float RangeStep = 1;

    using AbilityWrapper::AbilityWrapper;

    float GetDamage() const { return baseSO.damage + DamageStep * float(UpgradeLevel()); }
    float GetRange() const { return baseSO.range + RangeStep * float(UpgradeLevel()); }
};

/// The level's wrappers, which go with it.
class AbilityWrapperRegistry final : public Singleton<AbilityWrapperRegistry> {
public:
    /// Made on first use.
    template <class Wrapper, class Ability> Wrapper& GetWrapper(const Ability& ability) {
        std::unique_ptr<AbilityWrapperBase>& wrapper = wrappers[ability.abilityID];
        if (!wrapper) {
            wrapper = std::make_unique<Wrapper>(ability);
        }
        return static_cast<Wrapper&>(*wrapper);
    }

    ElectricWrapper& GetElectricWrapper(const ElectricSO& electricSO) {
        return GetWrapper<ElectricWrapper>(electricSO);
    }
    void ResetAllWrappers() { wrappers.clear(); }

private:
    std::map<std::string, std::unique_ptr<AbilityWrapperBase>> wrappers;
};

} // namespace orsk
