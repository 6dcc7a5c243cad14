#pragma once

/// Where features report what may count for a quest. A report is dropped while there is no quest manager.
namespace orsk::QuestEventRouter {

/// A level counts when it is started.
void OnLevelCompleted();
void OnEnemyKilled(int amount);
void OnSpellUsed();
void OnTowerUpgraded();
void OnAdWatched();
void OnEnergySpent(int amount);
void OnSummon();
void OnLogin();
void OnGoldSpent(int amount);
void OnDailyQuestCompleted();

} // namespace orsk::QuestEventRouter
