/*
 * Raises a hero's awakening level along two separate paths. The meta path reads the level from the
 * player save, prices the next step, spends the hero's shards and writes the new level back. The
 * panel path steps the selected hero's runtime record, hands it to HeroSaveSystem and raises an
 * event, without asking for shards.
 */
#include "progress/heroes/awakening.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/text/strings.h"
#include "progress/heroes/hero_progression.h"
#include "progress/heroes/hero_save_system.h"
#include "progress/heroes/hero_selection.h"

namespace orsk {

int MetaAwakenManager::GetAwakeningLevelFromSave(std::string_view heroId) {
    const PlayerSaveData* save = FindPlayerSave();
    const HeroSaveData* record = save ? save->heroes.Find(heroId) : nullptr;
    return record ? record->AwakeningLevel : 0;
}

void MetaAwakenManager::SetAwakeningLevelInSave(const std::string& heroId, int newLevel) {
    if (PlayerSaveData* save = FindPlayerSave(); save && !IsBlank(heroId)) {
        save->heroes[heroId].AwakeningLevel = newLevel;
        SaveProgress();
    }
}

int MetaAwakenManager::GetShardCostForNext(int currentAwakeningLevel, int maxAwakeningLevels) {
    return currentAwakeningLevel < maxAwakeningLevels ? HeroProgression::Get().awakeningCost : 0;
}

bool MetaAwakenManager::TryAwakenInMeta(const HeroInnitSO& hero) {
    // A damaged record may hold a level below none, which is none.
    const int level = Max(GetAwakeningLevelFromSave(hero.HeroID), 0);
    // One step per passive ability: a hero with 3 of them pays at levels 0, 1 and 2, and at level
    // 3 the cost is 0, which the test below takes as nothing left to buy.
    const int cost = GetShardCostForNext(level, Count(hero.passiveAbilities));
    const PurchaseScope purchase;
    if (cost == 0 || !ResourceManager::Instance()->Spend(hero.heroShard, cost, "awaken")) {
        return false;
    }
    // Reached only after the spend went through, so a refused payment leaves the level alone. A
    // damaged level of -2 was raised to 0 above and becomes 1 here.
    SetAwakeningLevelInSave(hero.HeroID, level + 1);
    return true;
}

void HeroAwakeningManager::HandleAwakening() {
    const HeroSelectionManager& selection = HeroSelectionManager::Ensure();
    const HeroInnitSO* hero = selection.CurrentHeroInnit;
    if (hero && selection.CurrentRuntimeData.AwakeningLevel < Count(hero->passiveAbilities) - 1) {
        ApplyAwakening(*hero);
    } else {
        Log::Warning("Max Awakening Level Reached!");
    }
}

void HeroAwakeningManager::ApplyAwakening(const HeroInnitSO& heroInnitData) {
    // The record comes from the selection and the id from the argument, so the argument must be
    // the selected hero.
    HeroRuntimeData& runtimeData = HeroSelectionManager::Ensure().CurrentRuntimeData;
    runtimeData.ApplyAwakening();
    HeroSaveSystem::SaveHeroData(heroInnitData.HeroID, runtimeData);
    OnAwakeningHero(runtimeData);
}

} // namespace orsk
