#pragma once

#include "battle/level/interaction.h"
#include "battle/towers/tower_upgrades.h"
#include "core/stats/tower_stats.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"

namespace orsk {

class InGameTowerUpgradeRewardSO;
class Node;
class Template;
class TowerAttackController;
class TowerBuffHandler;
class TowerCombatStats;
class TowerCooldownComponent;
class TowerDefinitionSO;
class TowerInstanceData;
class TowerRangeVisualizer;
class TowerStatModifier;
class TowerStatusEffectController;
class TowerStunModifier;
class TowerTargetingComponent;

/// The root of a built tower: it turns the player's owned copy into working stats, looks for targets and answers taps.
///
/// Its companions are on the same object, and every tower has all of them.
class Tower final : public Component, public IInteractable {
public:
    Ref<TowerTargetingComponent> Targeting;
    Ref<TowerCooldownComponent> Cooldown;
    Ref<TowerAttackController> AttackController;
    Ref<TowerCombatStats> combatStats;
    Ref<TowerRangeVisualizer> rangeVisualizer;
    Ref<TowerUpgradeSystem> TowerUpgrade;
    Ref<TowerBuffHandler> BuffHandler;
    Ref<TowerStatModifier> StatModifier;
    Ref<TowerStatusEffectController> towerStatusEffectController;
    Ref<TowerStunModifier> StunModifier;
    Ref<const Template> destroyVFXPrefab;

    std::string towerID;
    Ref<const TowerDefinitionSO> definition;
    /// The level of the owned copy.
    int level = 0;
    Ref<Node> currentNode;
    TowerRunTimeBonusData towerRunTimeBonusData;
    /// What it fights with now. It is worked out afresh on each change, so change it through the companions.
    TowerStats Stats;

    static inline StaticEvent<Tower&> OnTowerClicked;
    Event<> OnBuffReceived;
    /// An attack on the target is to be carried out now.
    Event<Object&> OnAttackReady;
    // For whoever drives a tower by hand. The targeting component has events of its own.
    Event<Object&> OnTargetDetected;
    Event<> OnTargetLost;

    /// Binds the tower to an owned copy, and catches up with the upgrade cards already taken in this level.
    void Initialize(const TowerDefinitionSO& def, TowerInstanceData& instance);
    /// Null before `Initialize`.
    TowerInstanceData* CurrentTowerInstance() const { return currentTowerInstance; }

    /// With cards but without buffs. A stat that the owned copy lacks is 0: the default is for a tower without one.
    float GetEffectiveStat(StatType statType, float defaultValue) const;
    /// The same, but `fallback` stands in for any value that is not above 0.
    float PositiveStatOr(StatType statType, float fallback) const;
    /// The same for a stat that is a damage, which the damage buffs in force raise in proportion.
    float BuffedDamageOr(StatType statType, float fallback) const;
    TowerStats ApplyRunTimeBonuses(const TowerStats& baseStats) const;

    /// One level of an upgrade card. A level that comes twice under the same id counts once.
    void ApplyTemporaryUpgrade(const std::vector<StatUpgradeEntry>& statUpgrades, std::string baseModifierID = {});
    void ApplyInGameUpgradeCardUpgrades();
    static const InGameTowerUpgradeRewardSO* FindUpgradeCardForTower(std::string_view id);

    void UpdateStatsFromStatContainer();
    /// For tuning by hand: stands in for the owned copy's values until those are read again.
    void SetOwnStats(const TowerStats& stats) { ownStats = stats; }
    /// Works `Stats` out from the tower's own values and the edits, buffs and stuns now in force.
    void RecomputeStats();
    /// The same, and shows the range for a moment.
    void RefreshStats();

    void InvokeAttack(Object& target) { OnAttackReady(target); }
    void NotifyBuffReceived() { OnBuffReceived(); }
    void Interact() override;
    /// Multiplies its size for good.
    void Grow(float factor);
    /// Frees its node, and refunds nothing.
    void DestroyTower();

private:
    void Created() override;
    void Started() override;
    void Update() override;

    bool RepairBaseStats(TowerInstanceData& instance) const;
    void Pulse();

    Ref<TowerInstanceData> currentTowerInstance;
    /// Before edits, buffs and stuns.
    TowerStats ownStats;
    Vec3 baseScale = Vec3::One;
    Tween selectionTween;
    Sound clickSound;
};

} // namespace orsk
