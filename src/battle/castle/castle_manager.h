#pragma once

#include "battle/castle/castle.h"
#include "engine/base/event.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace orsk {

class Label;

/// The simpler model of a castle: one counter of lives for the whole level.
class CastleManager final : public Singleton<CastleManager> {
public:
    Ref<Label> HealthText;
    float InnitHealth = 0;
    float CurrentHealth = 0;
    /// Used when there are no start values.
    float debugHealth = 15;
    Event<> OnCastleDestroyed;
    Event<> OnCastleDamaged;

    void TakeDamage(float damageToTake);
    /// Adds a signed amount, with no limit and no event.
    void ModifyHealth(float amount);
    void DebugKillCastle();
    void UpdateTotalHealth() const;

private:
    void Created() override;
    void Started() override;
};

/// A castle that pays the `CastleManager` a toll of lives for each enemy that reaches it.
class MainFortress final : public Castle {
public:
    void HandleEnemyPass(EnemyMotor& enemy) override;
    static void TakeDamage(float damageAmount) { CastleManager::Instance()->TakeDamage(damageAmount); }
    static bool HasAlive() { return CastleManager::Instance()->CurrentHealth > 0; }
};

} // namespace orsk
