/*
 * Keeps the level's counter of lives and its label. The starting value is chosen in `Created` and
 * copied to the counter in `Started`, so `InnitHealth` can still be changed between the two.
 */
#include "battle/castle/castle_manager.h"

#include "battle/enemies/enemy_motor.h"
#include "engine/text/log.h"
#include "engine/ui/graphics.h"
#include "progress/modes/gameplay_database.h"

namespace orsk {

void CastleManager::Created() {
    const auto* startValues = GameplayDatabase::Instance();
    InnitHealth = startValues ? startValues->InnitCastleHP() : debugHealth;
}

void CastleManager::Started() {
    CurrentHealth = InnitHealth;
    UpdateTotalHealth();
}

void CastleManager::TakeDamage(float damageToTake) {
    CurrentHealth = Max(CurrentHealth - damageToTake, 0);
    CurrentHealth > 0 ? OnCastleDamaged() : OnCastleDestroyed();
    // Written after the events, so the label also shows what a listener did to the health.
    UpdateTotalHealth();
}

void CastleManager::ModifyHealth(float amount) {
    CurrentHealth += amount;
    UpdateTotalHealth();
}

void CastleManager::DebugKillCastle() {
    // Whatever the health, the lower limit in `TakeDamage` turns this into 0.
    TakeDamage(Infinity);
    Log::Info("Castle has been destroyed");
}

void CastleManager::UpdateTotalHealth() const { HealthText->SetText(ToText(CurrentHealth)); }

void MainFortress::HandleEnemyPass(EnemyMotor& enemy) { TakeDamage(float(enemy.LivesTaken())); }

} // namespace orsk
