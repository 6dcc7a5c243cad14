/*
 * Turns experience books and stage prices into hero levels. A request checks the next stage, pays
 * its price only if the books and the banked experience reach the level, then spends books, banks
 * their worth and takes the levels that the bank covers. The outcome is written to the save record
 * before it is announced. Working records are filled from that same save, both on selection and on
 * demand.
 */
#include "progress/heroes/hero_levelling.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "progress/heroes/hero_progression.h"
#include "progress/heroes/hero_selection.h"

namespace orsk {
namespace {

void FillFromSave(const HeroInnitSO& hero, HeroRuntimeData& data) {
    if (const HeroSaveData* record = PlayerSave().heroes.Find(hero.HeroID)) {
        data.CurrentLevel = record->CurrentLevel;
        // A saved stat of 0 or less counts as not set, and the hero's base value takes its place.
        // Without a record, the data keeps the values it came with.
        data.Health = record->Health > 0 ? record->Health : hero.heroVitalDataSO->Health;
        data.Damage = record->Damage > 0 ? record->Damage : hero.heroVitalDataSO->Damage;
        data.ActiveAbilityID = record->ActiveAbilityID;
        data.AwakeningLevel = record->AwakeningLevel;
    }
}

} // namespace

Routine HeroStatUpgradeManager::Innit() {
    HeroSelectionManager::Ensure().OnHeroSelected.AddOnce(*this, &HeroStatUpgradeManager::HandleHeroSelected);
    co_await NextFrame();
}

void HeroStatUpgradeManager::HandleHeroSelected(const HeroInnitSO& selectedHero, HeroRuntimeData& heroRuntimeData) {
    FillFromSave(selectedHero, heroRuntimeData);
}

int HeroStatUpgradeManager::GetXPForLevel(int level) {
    const HeroProgression& rules = HeroProgression::Get();
    // The need grows geometrically from level 1. With a base of 80 and a growth of 1.35, level 1
    // needs 80, level 2 needs 108, and level 3 needs 145.8, rounded to 146. Levels below 1 are
    // priced as level 1.
    return RoundToInt(float(rules.xpBase) * std::pow(rules.xpGrowth, float(Max(level, 1) - 1)));
}

int HeroStatUpgradeManager::GetTotalAvailableXP() {
    const ResourceManager& wallet = *ResourceManager::Instance();
    int total = 0;
    for (const ExperienceBook* book : wallet.GetAllXPBooksSorted()) {
        // Saturating keeps a huge stock at the top of the range. A wrapped, negative total would
        // look like too few books to BooksReachNextLevel.
        total = SaturatingAdd(total, SaturatingMultiply(wallet.GetResourceAmount(book), book->xpValue));
    }
    return total;
}

int HeroStatUpgradeManager::ConsumeXPBooks(int neededXP) {
    ResourceManager& wallet = *ResourceManager::Instance();
    int gained = 0;
    for (const ExperienceBook* book : wallet.GetAllXPBooksSorted()) {
        // Books are spent whole, so the last may overshoot: a need of 80 met with books worth 50
        // takes two and gains 100. A need of 0 or less spends nothing, and a refused spend moves
        // on to the next kind of book.
        while (gained < neededXP && wallet.HasEnoughResource(book, 1) && wallet.Spend(book, 1, "heroStatUpgrade")) {
            gained += book->xpValue;
        }
    }
    return gained;
}

HeroRuntimeData HeroStatUpgradeManager::InitRuntimeData(const HeroInnitSO& hero) {
    HeroRuntimeData data(&hero);
    FillFromSave(hero, data);
    return data;
}

int HeroStatUpgradeManager::GetBankedXP(const HeroSaveData& record) { return Max(record.currentXP, 0); }

bool HeroStatUpgradeManager::BooksReachNextLevel(const HeroSaveData& record) {
    // Both are at least 0, so this cannot overflow.
    const int missing = GetXPForLevel(record.CurrentLevel) - GetBankedXP(record);
    // Nothing missing also answers false, because HandleUpgrade would then spend no book and
    // return without taking a level.
    return missing > 0 && GetTotalAvailableXP() >= missing;
}

bool HeroStatUpgradeManager::CanLevelUp(const HeroInnitSO& hero, const HeroSaveData& record) {
    const UpgradeInfo* stage = NextHeroStage(hero, record);
    return stage && ResourceManager::Instance()->HasEnoughResources(stage->ResourceRequirements) &&
           BooksReachNextLevel(record);
}

bool HeroStatUpgradeManager::TryLevelUp(const HeroInnitSO& hero) {
    ResourceManager& wallet = *ResourceManager::Instance();
    const HeroSaveData& record = PlayerSave().heroes[hero.HeroID];
    const UpgradeInfo* stage = NextHeroStage(hero, record);
    if (!stage || !wallet.HasEnoughResources(stage->ResourceRequirements)) {
        return false;
    }
    const PurchaseScope purchase;
    // When the books fall short, the price is left alone, but HandleUpgrade still runs and banks
    // their worth. One stage's price is paid even if an overshooting book carries the hero through
    // several levels.
    if (BooksReachNextLevel(record)) {
        for (const ResourceRequirement& row : stage->ResourceRequirements) {
            wallet.Spend(row.ResourceType, row.Amount, "HeroUpgrade");
        }
    }
    return HandleUpgrade(hero);
}

bool HeroStatUpgradeManager::HandleUpgrade(const HeroInnitSO& hero) {
    const PurchaseScope purchase;
    HeroSaveData& record = PlayerSave().heroes[hero.HeroID];
    // The books are asked only for what the bank lacks: a need of 80 with 30 banked asks for 50.
    const int gained = ConsumeXPBooks(GetXPForLevel(record.CurrentLevel) - GetBankedXP(record));
    if (gained == 0) {
        Log::Warning("[HeroStatUpgradeManager] Yeterli XP kitabı yok!");
        return false;
    }
    record.currentXP = SaturatingAdd(GetBankedXP(record), gained);

    HeroRuntimeData data = InitRuntimeData(hero);
    const std::vector<UpgradeInfo>& stages = hero.heroStatUpgradeStagesSO->UpgradeStages;
    // A damaged record's level may lie outside the track, and then it takes no step.
    while (record.CurrentLevel >= 0 && record.CurrentLevel < Count(stages) &&
           record.currentXP >= GetXPForLevel(record.CurrentLevel)) {
        // The need depends on the level being left, so it is taken off before the level moves. At
        // level 1 with 200 banked and needs of 80 and 108, the bank drops to 120 and then to 12,
        // which leaves the hero at level 3 if the track is that long.
        record.currentXP -= GetXPForLevel(record.CurrentLevel);
        data.ApplyUpgrade(stages[record.CurrentLevel++]);
        record.Health = data.Health;
        record.Damage = data.Damage;
    }
    SaveProgress();
    // The record must be complete by now, since HeroManager listens to this and works its stats
    // out from the save.
    OnHeroLevelUp(data, hero);
    return true;
}

void HeroStatUpgradeManager::ApplyUpgrade(const HeroInnitSO& hero, HeroRuntimeData& runtimeData) {
    const std::vector<UpgradeInfo>& stages = hero.heroStatUpgradeStagesSO->UpgradeStages;
    if (runtimeData.CurrentLevel < Count(stages)) {
        runtimeData.ApplyUpgrade(stages[runtimeData.CurrentLevel]);
        OnHeroLevelUp(runtimeData, hero);
    }
}

} // namespace orsk
