#pragma once

#include "battle/heroes/hero_upgrades.h"
#include "battle/towers/tower_upgrades.h"
#include "core/definitions/card_definition.h"

namespace orsk {

class AbilityDatabaseSO;
class SpellStrategySO;

/// A card that is taken step by step within a level, and always describes its next step.
class UpgradeCard : public WaveModifierSO {
public:
    int MaxUpgradeCount = 3;

    int StepsTaken() const { return currentUpgradeCount; }
    int StepsAllowed() const { return Min(MaxUpgradeCount, StepCount()); }

    bool IsEligible() const override { return currentUpgradeCount < StepsAllowed(); }
    void ResetRuntimeData() override;
    void Fields(Archive& a) override;

protected:
    virtual int StepCount() const = 0;
    bool HasNextStep() const { return currentUpgradeCount < StepCount(); }
    void CountStep();

    int currentUpgradeCount = 0;
};

/// Raises the stats of the level's hero.
class InGameHeroUpgradeRewardSO final : public UpgradeCard {
public:
    std::vector<HeroTempUpgradeData> tempUpgradeDatas;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    int StepCount() const override { return Count(tempUpgradeDatas); }
};

/// Shortens the cooldown of the spell `abilityID`.
class InGameSpellUpgradeRewardSO final : public UpgradeCard {
public:
    /// In seconds.
    std::vector<float> cooldownReductions;
    Ref<const AbilityDatabaseSO> abilityDatabaseSO;

    void ExecuteAbility(Object& anchor) override;
    void ResetRuntimeData() override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

    /// What every spell's card has given in this level, whichever pool dealt it, or none.
    static void ResetEvery();

private:
    int StepCount() const override { return Count(cooldownReductions); }
};

/// Raises every tower of one kind, built or yet to be. After its last step it unlocks the kind's ability.
class InGameTowerUpgradeRewardSO final : public UpgradeCard {
public:
    /// The tower's id.
    std::string towerType;
    std::vector<TowerLevelUpgrade> upgradeEntries;
    std::string abilityName;

    const std::string& TowerType() const { return towerType; }
    const std::vector<TowerLevelUpgrade>& UpgradeEntries() const { return upgradeEntries; }
    int CurrentEntryIndex() const { return currentUpgradeCount; }
    /// Null past the last step.
    const TowerLevelUpgrade* PeekNextUpgrade() const;
    /// Every step is taken, and a tower that stands has an ability that is still locked.
    bool OffersAbility() const;
    void ActivateTowerAbility() const;
    /// Of the ability: it quotes the numbers of the tower's "ability" record, and of the effect that this sets off.
    std::string Note() const override;

    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    int StepCount() const override { return Count(upgradeEntries); }
    Snapshot<Tower> BuiltTowers() const;
    void ApplyStep(int index) const;
};

} // namespace orsk
