#pragma once

#include "core/definitions/entity_type.h"
#include "core/stats/stat_container.h"
#include "engine/data/asset.h"

namespace orsk {

class GameEntityInstanceData;
class Sprite;

/// Something in play that a passive can attach behaviour to.
class IGameEntity {
public:
    virtual ~IGameEntity() = default;

    virtual const std::string& EntityID() const = 0;
    virtual EntityType Type() const = 0;
    virtual IStatContainer& Stats() = 0;
};

enum class PassiveApplicationType { StatContainer, RuntimeRegistration, Both };

/// An innate passive of a tower or spell, which its instances unlock by merging.
class EntityPassiveAbilitySO : public Asset {
public:
    /// Held by saves, and the identifier of the passive's modifiers.
    std::string PassiveID;
    std::string DisplayName;
    std::string Description;
    Ref<const Sprite> Icon;
    PassiveApplicationType ApplicationType = PassiveApplicationType::StatContainer;

    virtual void ApplyToInstance(const GameEntityInstanceData& instance, IStatContainer& statContainer) const;
    virtual void RemoveFromInstance(const GameEntityInstanceData& instance, IStatContainer& statContainer) const;
    virtual void ApplyToStatContainer(IStatContainer& /*statContainer*/) const {}
    virtual void RemoveFromStatContainer(IStatContainer& /*statContainer*/) const {}
    virtual void Register(IGameEntity& /*entity*/) const {}
    virtual void Unregister(IGameEntity& /*entity*/) const {}

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Raises one stat.
class FlatStatPassiveSO : public EntityPassiveAbilitySO {
public:
    StatType TargetStat{};
    /// In the stat's unit, or in per cent when `IsPercentage`.
    float FlatBonus = 25;
    bool IsPercentage = false;

    void ApplyToStatContainer(IStatContainer& statContainer) const override;
    void RemoveFromStatContainer(IStatContainer& statContainer) const override;

    void Fields(Archive& a) override;
    /// Makes up an id and a name where content gives none.
    void Loaded() override;

private:
    std::string BonusText() const;
};

/// Gives a tower a damage multiplier of its own stat, whatever the application type.
class MultiplierPassive : public FlatStatPassiveSO {
public:
    float multiplier;

    void ApplyToInstance(const GameEntityInstanceData& instance, IStatContainer& statContainer) const override;
    void RemoveFromInstance(const GameEntityInstanceData& instance, IStatContainer& statContainer) const override;

    void Fields(Archive& a) override;

protected:
    MultiplierPassive(StatType multiplied, std::string_view contentKey, float byDefault)
        : multiplier(byDefault), stat(multiplied), key(contentKey) {}

private:
    StatType stat;
    std::string_view key;
};

/// Gives a tower a multiplier against fast enemies.
class FastEnemyDamagePassiveSO final : public MultiplierPassive {
public:
    FastEnemyDamagePassiveSO()
        : MultiplierPassive(StatType::FastEnemyDamageMultiplier, "fastEnemyDamageMultiplier", 2) {}
};

/// Gives a tower a multiplier for breaking shields.
class ShieldBreakPassiveSO final : public MultiplierPassive {
public:
    ShieldBreakPassiveSO() : MultiplierPassive(StatType::ShieldBreakMultiplier, "shieldBreakMultiplier", 2) {}
};

/// Gives a tower a multiplier against shielded enemies.
class ShieldDamagePassiveSO final : public MultiplierPassive {
public:
    ShieldDamagePassiveSO() : MultiplierPassive(StatType::ShieldDamageMultiplier, "shieldDamageMultiplier", 1.5f) {}
};

/// Carries a bonus against marked enemies, and changes no stat.
class MarkEnemyPassiveSO final : public FlatStatPassiveSO {
public:
    float markDamageBonus = 0.2f;

    void ApplyToInstance(const GameEntityInstanceData& instance, IStatContainer& statContainer) const override;
    void RemoveFromInstance(const GameEntityInstanceData& /*instance*/,
                            IStatContainer& /*statContainer*/) const override {}

    void Fields(Archive& a) override;
};

} // namespace orsk
