/*
 * Ties challenge cards to the start of waves. BuildHazards adds a scheduler for a level that has a
 * schedule; at each wave start it looks up the card for the current wave number, plays it, and
 * hands its description to the info panel. The WaveManager must exist by the time Created runs, as
 * the scheduler subscribes to it there.
 */
#include "battle/hazards/challenge_scheduler.h"

#include "battle/hazards/area_selection.h"
#include "battle/hazards/challenge_cards.h"
#include "battle/hazards/map_areas.h"
#include "battle/hud/challenge_info_panel.h"
#include "battle/waves/wave_manager.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"

#include <algorithm>

namespace orsk {

void LevelChallangeScheduleSO::ScheduleChallange::Fields(Archive& a) {
    a.Require("waveNumber", waveNumber).Require("challangeModifier", challangeModifier);
}

WaveModifierSO* LevelChallangeScheduleSO::ChallangeFor(int waveNumber) const {
    const auto entry = std::ranges::find(scheduleChallanges, waveNumber, &ScheduleChallange::waveNumber);
    return entry == scheduleChallanges.end() ? nullptr : entry->challangeModifier.Get();
}

void LevelChallangeScheduleSO::Fields(Archive& a) { a("scheduleChallanges", scheduleChallanges); }

void LevelChallangeScheduleSO::Check(Problems& problems) const {
    for (const auto& [waveNumber, card] : scheduleChallanges) {
        // An entry fails either for having no card or for holding the retired permanent spawn,
        // which would otherwise load like any other card.
        problems.Require(card && !dynamic_cast<const PermanentSpawnEnemiesSO*>(card.Get()),
                         "the challenge of wave {0} has no effect", waveNumber);
    }
}

void ChallengeScheduler::Created() {
    WaveManager::Instance()->OnWaveStart.Add(*this, &ChallengeScheduler::ApplyScheduledChallange);
}

void ChallengeScheduler::ApplyScheduledChallange() {
    if (WaveModifierSO* card = currentSchedule->ChallangeFor(WaveManager::Instance()->CurrentWaveNumber())) {
        // Eligibility is not asked, so a card must cope with having nothing to act on; its
        // description is shown even then.
        card->ExecuteAbility(object);
        ChallangeInfoPanel::Instance()->PrepareChallangeInfo(card->Description());
    }
}

void BuildHazards(const LevelChallangeScheduleSO* schedule) {
    BuildMapAreas();
    BuildAreaSelection();
    if (schedule) {
        // The schedule is set after the component is added, and must be there before the first
        // wave starts, since ApplyScheduledChallange uses it unchecked.
        NewObject("Challenges").Add<ChallengeScheduler>().currentSchedule = schedule;
    }
}

void RegisterHazardAssets(AssetTypes& types) {
    types.Add<AreaDefinition, LevelChallangeScheduleSO>();
    // HazardCard and EnemyMultiplierCard are bases for other cards, so they are not registered
    // themselves.
    types.Add<NerfNodeDamageSO, DeactivateTowerSO, CastleDamageSO>();
    types.Add<EnemyHealthMultiplierSO, EnemySpeedMultiplierSO, EnemyCountMultiplierSO, SpawnEnemiesSO,
              PermanentSpawnEnemiesSO>();
    types.Add<ActivateHeroDamageAreaSO, EnemyHealAreasSO, EnemySpeedAreasSO, HeroTrapAreasSO, EnemyHealTowersSO,
              EnemySpeedTowersSO, HeroDamageTowersSO>();
}

} // namespace orsk
