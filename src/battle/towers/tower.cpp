/*
 * Turns the tower's owned copy into the stats it fights with, one layer on another. The copy's
 * stat container holds the base values, passives and card upgrades, and
 * `UpdateStatsFromStatContainer` reads them into `ownStats`. `RecomputeStats` then starts from
 * `ownStats`, adds run-time bonuses, edits, buffs and stuns in that order, and hands the result to
 * the cooldown and the combat stats. `Stats` is overwritten each time, so a lasting change has to
 * go into one of the layers.
 */
#include "battle/towers/tower.h"

#include "battle/abilities/ability_manager.h"
#include "battle/cards/upgrade_cards.h"
#include "battle/level/input_manager.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_panel.h"
#include "core/definitions/tower_definition.h"
#include "core/instances/entity_instance.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"

namespace orsk {
namespace {

// A lower fire rate value is a faster one here, so this is a floor for what bonuses may reach.
constexpr float FastestBonusFireRate = 0.05f;

// The same tower and step give the same id, which is how a repeated card level is recognised. Step
// 2 of a tower "abc" gives "ingame_upgrade_abc_2".
std::string CardModifierID(std::string_view towerID, std::int64_t step) {
    return Format("ingame_upgrade_{0}_{1}", towerID, step);
}

} // namespace

void Tower::Created() {
    clickSound = Sound("TowerClick");
    // Has to be saved before `RecomputeStats` overwrites `Stats`. These values serve until
    // `Initialize` reads an owned copy.
    ownStats = Stats;
    baseScale = object.LocalScale();
    RecomputeStats();
}

void Tower::Started() { InputManager::OnGroundClicked.Add(*rangeVisualizer, &TowerRangeVisualizer::HideRange); }

void Tower::Update() { Targeting->SearchTarget(); }

void Tower::Initialize(const TowerDefinitionSO& def, TowerInstanceData& instance) {
    definition = def;
    towerID = def.towerID;
    towerRunTimeBonusData.Reset();
    // If the definition has no base stats to give either, the tower is left unbound: this returns
    // before `currentTowerInstance` is set.
    if (instance.BaseStats.IsEmpty() && !RepairBaseStats(instance)) {
        return;
    }

    // All towers of one owned copy share its container. The replay below puts back the cards that this drops.
    instance.ResetStatContainer();
    const auto container = instance.GetStatContainerWithPassives(def);
    for (const auto& [stat, value] : {std::pair{StatType::Range, def.baseStats.Range},
                                      {StatType::FireRate, def.baseStats.FireRate},
                                      {StatType::Damage, def.baseStats.Damage}}) {
        // The definition only fills gaps. A base stat that the owned copy has itself is left as it
        // is.
        if (!instance.BaseStats.Contains(stat)) {
            container->SetBaseStat(stat, value);
        }
    }

    // Has to be set before the calls below, because without it neither the container nor the cards
    // can change the stats.
    currentTowerInstance = instance;
    level = instance.Level;
    UpdateStatsFromStatContainer();
    if (ownStats.Range <= 0) {
        Log::Error("[Tower.Initialize] {0} has invalid Range value: {1}! Check GetInitializationStats() in definition.",
                   towerID, ownStats.Range);
    }
    ApplyInGameUpgradeCardUpgrades();
}

bool Tower::RepairBaseStats(TowerInstanceData& instance) const {
    Log::Warning("[Tower.Initialize] {0} instance has no BaseStats! Using GetInitializationStats() as fallback. "
                 "InstanceID: {1}, Level: {2}",
                 towerID, instance.InstanceID, instance.Level);
    instance.BaseStats = definition->GetInitializationStats();
    if (instance.BaseStats.IsEmpty()) {
        Log::Error("[Tower.Initialize] {0} GetInitializationStats() returned empty stats! Cannot initialize tower.",
                   towerID);
    }
    return !instance.BaseStats.IsEmpty();
}

float Tower::GetEffectiveStat(StatType statType, float defaultValue) const {
    if (currentTowerInstance) {
        return currentTowerInstance->GetStatContainer()->GetEffectiveStat(statType);
    }
    // Reached only by a tower without an owned copy. `defaultValue` answers for the stats that
    // have no case here.
    switch (statType) {
    case StatType::CritChance: return Stats.critChance;
    case StatType::CritMultiplier: return Stats.critMultiplier;
    case StatType::Damage: return Stats.Damage;
    case StatType::FireRate: return Stats.FireRate;
    case StatType::Range: return Stats.Range;
    default: return defaultValue;
    }
}

float Tower::PositiveStatOr(StatType statType, float fallback) const {
    const float value = GetEffectiveStat(statType, fallback);
    return value > 0 ? value : fallback;
}

// Scales the stat by how far the current damage stands above the tower's unbuffed damage. With an
// own damage of 10 and a 20% bonus, unbuffed is 12; if buffs bring `Stats.Damage` to 18, the
// factor is 1.5 and a stat of 40 gives 60. An unbuffed damage of 0 would divide by zero, so the
// factor is then 1.
float Tower::BuffedDamageOr(StatType statType, float fallback) const {
    const float value = GetEffectiveStat(statType, 0);
    const float unbuffed = ApplyRunTimeBonuses(ownStats).Damage;
    return value > 0 ? value * (unbuffed > 0 ? Stats.Damage / unbuffed : 1) : fallback;
}

TowerStats Tower::ApplyRunTimeBonuses(const TowerStats& baseStats) const {
    const TowerRunTimeBonusData& bonus = towerRunTimeBonusData;
    TowerStats stats = baseStats;
    // Without bonuses the stats pass through untouched, neither floored nor clamped. Range and
    // damage bonuses are percentages: a range of 4 with a bonus of 25 becomes 5. The fire rate
    // bonus is subtracted, so 0.3 with a bonus of 0.4 stops at 0.05. The crit bonus is added as a
    // share between 0 and 1.
    if (bonus != TowerRunTimeBonusData{}) {
        stats.Range *= 1 + bonus.bonusRange / 100;
        stats.Damage *= 1 + bonus.bonusDamage / 100;
        stats.FireRate = Max(stats.FireRate - bonus.bonusFireRate, FastestBonusFireRate);
        stats.critChance = Clamp01(stats.critChance + bonus.bonusCritChance);
    }
    return stats;
}

void Tower::ApplyTemporaryUpgrade(const std::vector<StatUpgradeEntry>& statUpgrades, std::string baseModifierID) {
    // Runs before the check below, so it also happens on a tower without an owned copy, whose
    // stats then stay the same.
    TowerUpgrade->Upgrade();
    if (!currentTowerInstance) {
        Log::Warning("[Tower] ApplyTemporaryUpgrade: currentTowerInstance is null for {0}. Cannot apply upgrades.",
                     towerID);
        return;
    }
    if (baseModifierID.empty()) {
        // Without an id from the caller, the current time makes one, so that separate calls add up
        // and do not replace each other.
        baseModifierID = CardModifierID(towerID, Clock::UtcNow().Ticks());
    }
    const auto container = currentTowerInstance->GetStatContainer();
    for (const auto& [stat, value] : statUpgrades) {
        if (value > 0) {
            const std::string id = Format("{0}_{1}", baseModifierID, stat);
            // Removing first makes a repeat under the same id replace the earlier modifier. Fire
            // rate goes in negative because less is faster: an entry of 0.2 becomes a modifier of
            // -0.2.
            container->RemoveModifier(stat, id);
            container->AddModifier(stat, {id, ModifierType::Flat, stat == StatType::FireRate ? -value : value});
        }
    }
    UpdateStatsFromStatContainer();
    RefreshStats();
}

void Tower::ApplyInGameUpgradeCardUpgrades() {
    const auto* registry = TowerUpgradeRegistry::Instance();
    const int taken = registry ? registry->GetTowerLevel(towerID) : 0;
    const InGameTowerUpgradeRewardSO* card = taken > 0 ? FindUpgradeCardForTower(towerID) : nullptr;
    // Stops at whichever runs out first, the levels taken or the entries of the card. With 3 taken
    // and 2 entries, it applies steps 0 and 1.
    for (int step = 0; card && step < Min(taken, Count(card->upgradeEntries)); ++step) {
        ApplyTemporaryUpgrade(card->upgradeEntries[step].StatUpgrades, CardModifierID(towerID, step));
    }
}

const InGameTowerUpgradeRewardSO* Tower::FindUpgradeCardForTower(std::string_view id) {
    for (const InGameTowerUpgradeRewardSO& card : Assets::All<InGameTowerUpgradeRewardSO>()) {
        if (card.towerType == id) {
            return &card;
        }
    }
    return nullptr;
}

void Tower::UpdateStatsFromStatContainer() {
    if (!currentTowerInstance) {
        return;
    }
    const auto container = currentTowerInstance->GetStatContainer();
    // The numbers come from the container, but the enemy mask and tower type come from the
    // definition, so `definition` must be set by now.
    ownStats = {.Range = container->GetEffectiveStat(StatType::Range),
                .Damage = container->GetEffectiveStat(StatType::Damage),
                .FireRate = container->GetEffectiveStat(StatType::FireRate),
                .critChance = container->GetEffectiveStat(StatType::CritChance),
                .critMultiplier = container->GetEffectiveStat(StatType::CritMultiplier),
                .EnemyMask = definition->GetEnemyMask(),
                .towerType = definition->baseStats.towerType};
    RecomputeStats();
}

void Tower::RecomputeStats() {
    // Starting again from `ownStats` keeps the bonuses and buffs from piling up with each call.
    Stats = ApplyRunTimeBonuses(ownStats);
    StatModifier->ApplyTo(Stats);
    BuffHandler->ApplyTo(Stats);
    // A stun takes the range away and leaves the other stats alone. It comes last so that no edit
    // or buff can raise the range again.
    if (StunModifier->IsStunned()) {
        Stats.Range = 0;
    }
    Cooldown->SetFireRate(Stats.FireRate);
    combatStats->FollowTowerDamage(Stats.Damage);
}

void Tower::RefreshStats() {
    RecomputeStats();
    rangeVisualizer->FlashRange();
}

void Tower::Interact() {
    AbilityManager::Instance()->InputController_OnGroundClicked(Position());
    rangeVisualizer->ShowRange();
    if (!clickSound.IsPlaying()) {
        clickSound.Play();
    }
    Pulse();
    OnTowerClicked(*this);
}

void Tower::Pulse() {
    selectionTween.Kill();
    // A tap during a pulse would otherwise start from a half-grown size.
    object.SetLocalScale(baseScale);
    selectionTween = Tween::Sequence(object)
                         .Then(Tween::Scale(object, baseScale * 1.1f, 0.1f))
                         .Then(Tween::Scale(object, baseScale, 0.1f).Eased(Ease::InQuad));
}

void Tower::Grow(float factor) {
    // A running pulse would still end at the old size and undo the growth. Factors multiply, so
    // 1.1 twice gives 1.21.
    selectionTween.Kill();
    baseScale *= factor;
    object.SetLocalScale(baseScale);
}

void Tower::DestroyTower() {
    if (destroyVFXPrefab) {
        Instantiate(*destroyVFXPrefab, Position());
    }
    Audio::PlayAt("Demolish", Position());
    if (currentNode) {
        currentNode->Vacate();
    }
    object.Destroy();
}

} // namespace orsk
