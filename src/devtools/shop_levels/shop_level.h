#pragma once

#include "core/definitions/ability_strategy.h"
#include "core/resources/resource_manager.h"
#include "core/resources/resource_type.h"

namespace orsk::dev {

/// What a shop level buys: a raise of one of the values that a level starts with. It ignores its anchor.
class LevelMechanicAbilitySO : public AbilityStrategySO {
public:
    /// Words `description` from the asset's numbers, as the content loads.
    virtual void UpdateDescription() = 0;

    void Fields(Archive& a) override;
    void Loaded() override { UpdateDescription(); }

protected:
    explicit LevelMechanicAbilitySO(int amount) : incrementAmount(amount) {}

    int incrementAmount;
};

/// Gives the castle more health at the start of each level, for the rest of the run.
class IncrementInnitCastleHP final : public LevelMechanicAbilitySO {
public:
    IncrementInnitCastleHP() : LevelMechanicAbilitySO(200) {}
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
};

/// The only one of the three that outlasts the run.
class IncrementInnitGoldSO final : public LevelMechanicAbilitySO {
public:
    IncrementInnitGoldSO() : LevelMechanicAbilitySO(100) {}
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = "Increment innit gold at the start of the level"; }
};

/// Raises the count of building spots that a level starts with, a number that no level reads.
class IncrementInnitNodeCountSO final : public LevelMechanicAbilitySO {
public:
    IncrementInnitNodeCountSO() : LevelMechanicAbilitySO(2) {}
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = "Increment innit nodes at the start of the level"; }
};

/// One level of the prototype shop: its price, its wording and what it buys.
struct ShopLevel {
    std::vector<ResourceRequirement> requirements;
    std::string description;
    Ref<LevelMechanicAbilitySO> levelMechanicAbility;
    /// Read from the preferences when its row is built.
    bool isUnlocked = false;

    void Fields(Archive& a);
};

/// The levels of the prototype shop, numbered from 0.
class ShopLevelDatabaseSO final : public Asset {
public:
    std::vector<ShopLevel> levels;

    /// Empty, with a warning, for a level that does not exist.
    const std::vector<ResourceRequirement>& GetRequirementsForLevel(int levelIndex) const;
    /// A resource that is listed twice has to cover both rows.
    bool CanAffordLevel(int levelIndex, const ResourceManager::Amounts& playerResources) const;
    bool HasLevel(int levelIndex) const { return levelIndex >= 0 && levelIndex < Count(levels); }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

} // namespace orsk::dev
