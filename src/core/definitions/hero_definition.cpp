/*
 * Reads and checks hero content, and turns it into the forms that the rest of the game works with.
 * A hero refers to separate assets for its base stats, level track and abilities. The level track
 * can be written step by step or as one repeated step, and is converted on request into the stages
 * that towers and spells also use. The working stats at the end take the other path: they copy the
 * base stats once, then add the raw steps one at a time.
 */
#include "core/definitions/hero_definition.h"

#include "core/common/defaults.h"
#include "core/definitions/ability_strategy.h"
#include "core/definitions/hero_perk.h"
#include "core/rarity/rarity_config.h"
#include "core/stats/stat_visual_library.h"
#include "core/upgrades/power_calculation.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"

namespace orsk {

namespace {

/// A short way to write a long track: every step gives the same, and costs the first one's price times its number.
struct EvenTrack {
    int count = 0;
    UpgradeInfo first;

    void Fields(Archive& a) { a.Require("count", count).Require("first", first); }

    // With a count of 3 and a first price of 100, the steps cost 100, 200 and 300, while the stat
    // increases stay the same. A count of 0 or less gives no steps.
    std::vector<UpgradeInfo> Steps() const {
        std::vector<UpgradeInfo> steps;
        for (int number = 1; number <= count; ++number) {
            // `emplace_back` copies `first` and returns the copy, so each price is multiplied from
            // the original amount and not from the step before.
            for (ResourceRequirement& row : steps.emplace_back(first).ResourceRequirements) {
                // A price too large for its type stops at the limit instead of wrapping around.
                row.Amount = SaturatingMultiply(row.Amount, number);
            }
        }
        return steps;
    }
};

UpgradeStage ToUpgradeStage(const UpgradeInfo& step) {
    UpgradeStage stage{{{StatType::MaxHealth, step.NewHealthIncrease},
                        {StatType::Damage, step.NewDamageIncrease},
                        {StatType::CritChance, step.NewCritChanceIncrease},
                        {StatType::CritDamage, step.NewCritMultiplierIncrease}},
                       step.ResourceRequirements};
    // Increases of zero or less are dropped, so a step that raises only health becomes a stage
    // with a single stat row. The price is kept even if no row is left.
    std::erase_if(stage.StatUpgrades, [](const StatUpgrade& upgrade) { return upgrade.IncreaseAmount <= 0; });
    return stage;
}

} // namespace

void HeroVitalDataSO::Fields(Archive& a) {
    a("characterID", characterID)("Health", Health)("Damage", Damage)("AttackCooldown", AttackCooldown);
    a("AttackDistance", AttackDistance)("CritChance", CritChance)("CritAttackMultiplier", CritAttackMultiplier);
    a("MovementSpeed", MovementSpeed)("TurnSpeed", TurnSpeed)("ReviveTime", ReviveTime)("Awakening", Awakening);
}

void UpgradeInfo::Fields(Archive& a) {
    a("ResourceRequirements", ResourceRequirements);
    a("NewHealthIncrease", NewHealthIncrease)("NewDamageIncrease", NewDamageIncrease);
    a("NewCritChanceIncrease", NewCritChanceIncrease)("NewCritMultiplierIncrease", NewCritMultiplierIncrease);
}

void HeroUpgradeStagesSO::Fields(Archive& a) {
    std::optional<EvenTrack> track;
    a("UpgradeStages", UpgradeStages)("evenly", track);
    // An even track replaces whatever steps were listed beside it; the two are not joined.
    if (track) {
        UpgradeStages = track->Steps();
    }
}

void HeroUpgradeStagesSO::Check(Problems& problems) const {
    for (const UpgradeInfo& step : UpgradeStages) {
        CheckPrice(step.ResourceRequirements, problems);
    }
}

void PassiveUpgradeInfo::Fields(Archive& a) { a("requiredShard", requiredShard)("passiveAbility", passiveAbility); }

void HeroPassiveUpgradeStagesSO::Fields(Archive& a) { a("PassiveUpgradeStages", PassiveUpgradeStages); }

void HeroActiveAbilityData::Fields(Archive& a) { a("heroAbilitySO", heroAbilitySO)("Cooldown", Cooldown); }

void AbilityUnlock::Fields(Archive& a) { a("UnlockLevel", UnlockLevel)("Ability", Ability); }

void HeroAbilitySO::Fields(Archive& a) {
    a("AbilityName", AbilityName)("AbilityDescription", AbilityDescription)("AbilityIcon", AbilityIcon);
    a("Abilities", Abilities);
}

void HeroListSO::ShardHeroItem::Fields(Archive& a) { a("heroID", heroID)("weight", weight); }

void HeroListSO::Fields(Archive& a) { a("heroItems", heroItems); }

// The result lives in a member that each call clears and refills, which keeps it in line with the
// track asset. References to its elements from an earlier call on the same hero must not be used
// after another call. A hero without a track gets an empty list.
const std::vector<UpgradeStage>& HeroInnitSO::UpgradeStages() const {
    entityStages.clear();
    if (heroStatUpgradeStagesSO) {
        std::ranges::transform(heroStatUpgradeStagesSO->UpgradeStages, std::back_inserter(entityStages),
                               ToUpgradeStage);
    }
    return entityStages;
}

const IGameEntityDefinition::Passives& HeroInnitSO::InnatePassiveAbilities() const {
    // Static because the caller receives a reference, which must outlive the call. All heroes
    // share this one empty list.
    static const Passives none;
    return none;
}

const Sprite* HeroInnitSO::GetIcon(IconContext context) const {
    switch (context) {
    case IconContext::Equip: return HeroEquipSprite;
    case IconContext::GeneralUpgrade: return HeroGeneralUpgradeSprite;
    default: return HeroCollectionPortreSprite;
    }
}

void HeroInnitSO::Fields(Archive& a) {
    a("HeroID", HeroID).Require("HeroName", HeroName)("HeroDescription", HeroDescription);
    a("heroNameColor", heroNameColor)("rarity", rarity)("RequiredLevel", RequiredLevel);
    a.Require("HeroCollectionPortreSprite", HeroCollectionPortreSprite)("HeroEquipSprite", HeroEquipSprite);
    a("HeroGeneralUpgradeSprite", HeroGeneralUpgradeSprite)("HeroCardIconSprite", HeroCardIconSprite);
    a("heroInGameCardSprite", heroInGameCardSprite)("heroInfoPanelSprite", heroInfoPanelSprite);
    a("heroUpgradeCenterSprite", heroUpgradeCenterSprite)("heroBackgroundSprite", heroBackgroundSprite);
    a("heroCardBackgroundSprite", heroCardBackgroundSprite)("HeroPrefab", HeroPrefab)("HeroUIPrefab", HeroUIPrefab);
    a.Require("heroVitalDataSO", heroVitalDataSO).Require("heroStatUpgradeStagesSO", heroStatUpgradeStagesSO);
    a("heroPassiveUpgradeStagesSO", heroPassiveUpgradeStagesSO)("heroAbilitySO", heroAbilitySO);
    a("HeroActiveAbilityData", HeroActiveAbilityData)("passiveAbilities", passiveAbilities);
    a.Require("heroShard", heroShard)("requiredShardCost", requiredShardCost)("PowerMultipliers", powerMultipliers);
    // The defaults come after all reads, so that they fill only what content left out. Filled any
    // earlier, they could not tell a missing value from one still to be read.
    FillEmpty(AssetName(), HeroID);
    FillEmpty(HeroCollectionPortreSprite, HeroEquipSprite, HeroGeneralUpgradeSprite, HeroCardIconSprite,
              heroInGameCardSprite, heroInfoPanelSprite, heroUpgradeCenterSprite);
}

void HeroInnitSO::Check(Problems& problems) const {
    const int cap = RarityHelper::GetMaxLevel(rarity);
    // A hero of level L has used steps 0 to L - 1, so a cap of 10 needs ten steps, 0 to 9. Extra
    // steps are allowed.
    problems.Require(Count(UpgradeStages()) >= cap, "needs {0} level steps to reach its cap", cap);
    // The unlock cost is checked by the same rules as the level steps, as a price with a single
    // row.
    CheckPrice({{heroShard, requiredShardCost}}, problems);
    // The hero's pages list these, a row for each; the level does not change which.
    if (const auto* visuals = StatVisualLibrarySO::Find()) {
        visuals->RequireRows(problems, "has the stat", PowerCalculationService::HeroStats(*this, 0));
    }
}

HeroRuntimeData::HeroRuntimeData(const HeroInnitSO* heroInnit) {
    // Without a definition or its base stats, every number stays at zero. The active ability and
    // the awakening level are not taken from the definition in either case; they keep their
    // defaults.
    if (!heroInnit || !heroInnit->heroVitalDataSO) {
        return;
    }
    const HeroVitalDataSO& vitals = *heroInnit->heroVitalDataSO;
    Health = vitals.Health;
    Damage = vitals.Damage;
    CritChance = vitals.CritChance;
    CritMultiplier = vitals.CritAttackMultiplier;
    MovementSpeed = vitals.MovementSpeed;
    AttackCooldown = vitals.AttackCooldown;
    ReviveTime = vitals.ReviveTime;
    TurnSpeed = vitals.TurnSpeed;
    AttackDistance = vitals.AttackDistance;
}

// The step is not checked against the level, so the caller must pass the steps in order, each
// once. A hero at level 2 takes step 2 and is then at level 3. Only health, damage and the two
// critical stats grow; speed, cooldown and distance stay as they were copied.
void HeroRuntimeData::ApplyUpgrade(const UpgradeInfo& upgradeInfo) {
    ++CurrentLevel;
    Health += upgradeInfo.NewHealthIncrease;
    Damage += upgradeInfo.NewDamageIncrease;
    CritChance += upgradeInfo.NewCritChanceIncrease;
    CritMultiplier += upgradeInfo.NewCritMultiplierIncrease;
}

} // namespace orsk
