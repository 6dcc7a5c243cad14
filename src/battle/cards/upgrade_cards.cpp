/*
 * Cards that raise the hero, a spell or a kind of tower step by step, each from its own list of
 * steps. One counter, currentUpgradeCount, is both the number of steps taken and the index of the
 * next one. ExecuteAbility therefore applies the step at that index first and calls CountStep
 * last, which moves the index and rewrites the description for the step after. Tower steps also go
 * into TowerUpgradeRegistry, so that they outlast the list of towers that stand now. A reset puts
 * the counter back to 0, and for a spell clears its runtime buffs too.
 */
#include "battle/cards/upgrade_cards.h"

#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_ability.h"
#include "battle/towers/tower_template.h"
#include "core/definitions/definition_database.h"
#include "engine/data/archive.h"
#include "engine/data/quoted_numbers.h"

namespace orsk {

namespace {

constexpr std::string_view NoMoreUpgrades = "No more upgrades available.";

// Adds up one step by stat. Entries of the same stat accumulate: Damage 5 and Damage 3 give a
// bonusDamage of 8. An empty step gives the default bonus.
TowerRunTimeBonusData SumOf(const TowerLevelUpgrade& step) {
    TowerRunTimeBonusData bonus;
    for (const StatUpgradeEntry& entry : step.StatUpgrades) {
        switch (entry.StatType) {
        case StatType::Damage: bonus.bonusDamage += entry.Value; break;
        case StatType::FireRate: bonus.bonusFireRate += entry.Value; break;
        case StatType::Range: bonus.bonusRange += entry.Value; break;
        case StatType::CritChance: bonus.bonusCritChance += entry.Value; break;
        default: break;
        }
    }
    return bonus;
}

} // namespace

void UpgradeCard::ResetRuntimeData() {
    currentUpgradeCount = 0;
    // After the count, as the text is written from the step it points at.
    UpdateDescription();
}

void UpgradeCard::CountStep() {
    ++currentUpgradeCount;
    UpdateDescription();
}

void UpgradeCard::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("MaxUpgradeCount", MaxUpgradeCount);
}

// ---- The hero

void InGameHeroUpgradeRewardSO::ExecuteAbility(Object& /*anchor*/) {
    // This guards the index into the list. The limit of MaxUpgradeCount is kept by IsEligible,
    // which the caller asks before it deals the card.
    if (!HasNextStep()) {
        Log::Warning("Upgrade count exceeded available upgrade data!");
        return;
    }
    const BaseHero* hero = HeroInnitialization::Instance()->HeroInGame;
    if (GameplayUpgradeComponent* upgrades = hero ? hero->Get<GameplayUpgradeComponent>() : nullptr) {
        upgrades->ApplyUpgrade(tempUpgradeDatas[currentUpgradeCount]);
    } else {
        Log::Info("Gameplay upgrade component hero null");
    }
    CountStep();
}

void InGameHeroUpgradeRewardSO::UpdateDescription() {
    if (!HasNextStep()) {
        description = tempUpgradeDatas.empty() ? "No upgrades defined." : NoMoreUpgrades;
        return;
    }
    const HeroTempUpgradeData& step = tempUpgradeDatas[currentUpgradeCount];
    std::vector<std::string> lines;
    for (const auto& [amount, stat] : {std::pair{step.damageAmount, "Damage"},
                                       {step.moveSpeedAmount, "Movement Speed"},
                                       {step.critChanceAmount, "Crit Chance"},
                                       {step.critDamageAmount, "Crit Damage"}}) {
        // A stat that the step leaves alone gets no line. With damage 10, crit chance 5 and the
        // rest 0 the text has two lines, " +10% Damage" and " +5% Crit Chance".
        if (amount != 0) {
            lines.push_back(Format(" +{0}% {1}", amount, stat));
        }
    }
    description = Join(lines, "\n");
}

void InGameHeroUpgradeRewardSO::Fields(Archive& a) {
    UpgradeCard::Fields(a);
    a.Require("tempUpgradeDatas", tempUpgradeDatas);
}

void InGameHeroUpgradeRewardSO::Check(Problems& problems) const {
    problems.Require(Assets::Find<HeroInnitSO>(AssociatedID), "AssociatedID must name a hero");
}

// ---- The spell

void InGameSpellUpgradeRewardSO::ExecuteAbility(Object& /*anchor*/) {
    if (!HasNextStep()) {
        return;
    }
    if (SpellStrategySO* spell = abilityDatabaseSO->Get(abilityID)) {
        spell->ApplyCooldownUpgrade(cooldownReductions[currentUpgradeCount]);
    }
    CountStep();
}

void InGameSpellUpgradeRewardSO::ResetRuntimeData() {
    // The reductions sit on the spell and not on the card, so setting the count back would not
    // undo them by itself.
    if (SpellStrategySO* spell = abilityDatabaseSO->Get(abilityID)) {
        spell->ResetRuntimeBuffs();
    }
    UpgradeCard::ResetRuntimeData();
}

void InGameSpellUpgradeRewardSO::ResetEvery() {
    for (InGameSpellUpgradeRewardSO& card : Assets::All<InGameSpellUpgradeRewardSO>()) {
        // A card at 0 has given its spell nothing. This also passes over a card that was already
        // reset.
        if (card.StepsTaken() > 0) {
            card.ResetRuntimeData();
        }
    }
}

void InGameSpellUpgradeRewardSO::UpdateDescription() {
    description =
        HasNextStep() ? Format("cooldown by {0:0.##}s", cooldownReductions[currentUpgradeCount]) : NoMoreUpgrades;
}

void InGameSpellUpgradeRewardSO::Fields(Archive& a) {
    UpgradeCard::Fields(a);
    a.Require("cooldownReductions", cooldownReductions).Require("abilityDatabaseSO", abilityDatabaseSO);
}

void InGameSpellUpgradeRewardSO::Check(Problems& problems) const {
    problems.Require(abilityID == AssociatedID && abilityDatabaseSO->Get(abilityID),
                     "abilityID and AssociatedID must name the same spell");
}

// ---- A kind of tower

const TowerLevelUpgrade* InGameTowerUpgradeRewardSO::PeekNextUpgrade() const {
    // Points into upgradeEntries, so it holds only while that list is unchanged. With 3 entries,
    // counts 0 to 2 give a step and 3 gives null.
    return HasNextStep() ? &upgradeEntries[currentUpgradeCount] : nullptr;
}

// Searches the scene anew at each call, so a tower built since the last deal is found.
Snapshot<Tower> InGameTowerUpgradeRewardSO::BuiltTowers() const {
    Snapshot<Tower> towers;
    for (Tower& tower : FindAll<Tower>()) {
        if (tower.towerID == towerType) {
            towers.Add(tower);
        }
    }
    return towers;
}

bool InGameTowerUpgradeRewardSO::OffersAbility() const {
    // Equal, and not at least: taking the ability card moves the count on, from 3 to 4 for a
    // maximum of 3, and so it is offered once. The first tower found speaks for its whole kind,
    // and with none standing there is no offer.
    const Tower* tower = currentUpgradeCount == MaxUpgradeCount ? BuiltTowers().First() : nullptr;
    return tower && tower->Get<TowerAbilityComponent>();
}

bool InGameTowerUpgradeRewardSO::IsEligible() const {
    // A step also needs a tower of the kind on the map. Once the steps are used up, the ability
    // decides.
    return UpgradeCard::IsEligible() ? BuiltTowers().Count() > 0 : OffersAbility();
}

void InGameTowerUpgradeRewardSO::ExecuteAbility(Object& /*anchor*/) {
    // Asks the base class, which looks at the count alone. The override above would also ask for a
    // standing tower.
    if (UpgradeCard::IsEligible()) {
        ApplyStep(currentUpgradeCount);
    } else if (OffersAbility()) {
        ActivateTowerAbility();
    }
    CountStep();
}

void InGameTowerUpgradeRewardSO::ApplyStep(int index) const {
    TowerUpgradeRegistry& registry = *TowerUpgradeRegistry::Instance();
    // The registry holds how many steps the kind has had, so step 0 needs a level of 0 and leaves
    // 1. A second call with index 0 finds 1 > 0 and stops before the bonus is added twice.
    if (registry.GetTowerLevel(towerType) > index) {
        Log::Warning("[InGameTowerUpgrade] Upgrade level {0} already applied for {1}. Skipping duplicate.", index,
                     towerType);
        return;
    }
    registry.SetTowerLevel(towerType, index + 1);

    const TowerLevelUpgrade& step = upgradeEntries[index];
    for (Tower& tower : BuiltTowers()) {
        if (tower.CurrentTowerInstance()) {
            // The name is unique to the kind and the step, so each step has a name of its own on
            // the tower.
            tower.ApplyTemporaryUpgrade(step.StatUpgrades, Format("ingame_upgrade_{0}_{1}", towerType, index));
        } else {
            Log::Warning("[InGameTowerUpgrade] Tower {0} not initialized yet. Upgrade will be applied on Initialize.",
                         tower.towerID);
        }
    }
    // Outside the loop, so it is recorded once however many towers stand, even with none.
    registry.AddUpgrade(towerType, SumOf(step));
}

void InGameTowerUpgradeRewardSO::ActivateTowerAbility() const {
    Log::Info("Tower Ability Activated");
    // The registry keeps the unlock for the kind. The loop then tells the towers that already
    // stand.
    TowerUpgradeRegistry::Instance()->SetAbilityUnlocked(towerType, true);
    for (const Tower& tower : BuiltTowers()) {
        if (TowerAbilityComponent* ability = tower.Get<TowerAbilityComponent>()) {
            ability->OnTowerAbilityCardSelected();
            Log::Info("[SeqUpgrade] {0} için ability açıldı!", towerType);
        }
    }
}

std::string InGameTowerUpgradeRewardSO::Note() const {
    for (const auto& [name, tower] : TowerRoster::Get().templates) {
        if (const TowerAbilitySettings& ability = tower->ability;
            tower->definition->towerID == towerType && ability.towerAbilitySO) {
            // The inner call fills in numbers from the ability's settings, and the outer one works
            // on that result with the numbers of its effect. A kind without an ability falls
            // through to the plain CardInfo.
            return QuoteNumbers(QuoteNumbers(CardInfo, ability), *ability.towerAbilitySO->abilityStrategySO);
        }
    }
    return CardInfo;
}

void InGameTowerUpgradeRewardSO::UpdateDescription() {
    description = currentUpgradeCount < MaxUpgradeCount ? "UPGRADE" : abilityName;
}

void InGameTowerUpgradeRewardSO::Fields(Archive& a) {
    UpgradeCard::Fields(a);
    a.Require("towerType", towerType).Require("upgradeEntries", upgradeEntries)("abilityName", abilityName);
}

void InGameTowerUpgradeRewardSO::Check(Problems& problems) const {
    problems.Require(towerType == AssociatedID && Assets::Find<TowerDefinitionSO>(towerType),
                     "towerType and AssociatedID must name the same tower");
    // This makes StepsAllowed equal to MaxUpgradeCount, the count at which OffersAbility looks for
    // the ability. With 2 entries and a maximum of 3 the steps would end at 2, and the ability
    // would never be offered.
    problems.Require(StepCount() >= MaxUpgradeCount, "it needs {0} upgradeEntries", MaxUpgradeCount);
}

} // namespace orsk
