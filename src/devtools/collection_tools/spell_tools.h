#pragma once

#include "core/rarity/rarity_type.h"
#include "engine/scene/component.h"

namespace orsk {
class SpellInstanceData;
} // namespace orsk

namespace orsk::dev {

// These change the player's real record. Each offers its operations as developer commands.

/// Makes Meteors of every rarity, and logs what the rarities allow.
class RaritySystemTestHelper final : public Component {
public:
    /// In place of all the owned spells. The equipped id is left as it was.
    static void CreateInstancesWithRarities();
    static void TestLevelCaps();
    static void TestRarityHelper();
    static void CreateCommonAtMaxLevel();
    static SpellInstanceData& CreateMeteorInstanceWithRarity(int level, RarityType rarity, std::string displayName);

private:
    void Created() override;
};

/// Makes, equips and lists owned spells.
class SpellInstanceTestHelper final : public Component {
public:
    /// In place of all the owned spells. The equipped id is left as it was.
    static void CreateTestMeteorInstances();
    static void EquipFirstMeteor();
    static void DebugListAllInstances();
    static SpellInstanceData& CreateMeteorInstance(int level, std::string displayName);

private:
    void Created() override;
};

/// Puts modifiers on the equipped spell. Nothing is saved.
class SpellRuntimeBuffDebugger final : public Component {
public:
    float cooldownReduction = 2;
    float damageIncrease = 25;
    /// A fraction.
    float damagePercentageIncrease = 0;
    float aoeIncrease = 1;

    void ApplyCooldownReduction() const;
    void ApplyDamageIncrease() const;
    void ApplyDamagePercentageIncrease() const;
    void ApplyAoEIncrease() const;
    void ApplyAllBuffs() const;
    static void RemoveAllBuffs();
    static void LogCurrentStats();

private:
    void Created() override;
};

} // namespace orsk::dev
