/*
 * Turns what happens in the game into quest progress. Each function fits one happening to a quest
 * type, and Report passes it with its amount to the quest manager, which offers it to both sets.
 */
#include "progress/quests/quest_event_router.h"

#include "progress/quests/quest_manager.h"

namespace orsk::QuestEventRouter {
namespace {

// Happenings that come one at a time leave the amount at 1, while kills, energy and gold pass on
// their own.
void Report(QuestType type, int amount = 1) {
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->AddProgress(type, amount);
    }
}

} // namespace

void OnLevelCompleted() { Report(QuestType::PlayLevel); }
void OnEnemyKilled(int amount) { Report(QuestType::KillEnemy, amount); }
void OnSpellUsed() { Report(QuestType::UseSpell); }
void OnTowerUpgraded() { Report(QuestType::UpgradeTower); }
void OnAdWatched() { Report(QuestType::WatchAd); }
void OnEnergySpent(int amount) { Report(QuestType::SpendEnergy, amount); }
void OnSummon() { Report(QuestType::Summon); }
void OnLogin() { Report(QuestType::Login); }
void OnGoldSpent(int amount) { Report(QuestType::SpendGold, amount); }
void OnDailyQuestCompleted() { Report(QuestType::CompleteDailyQuest); }

} // namespace orsk::QuestEventRouter
