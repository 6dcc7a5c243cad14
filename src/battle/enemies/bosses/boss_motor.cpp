/*
 * Runs a boss's life: entering play resets its state, claims the health bar outside endless mode
 * and starts a loop that casts its ability. Ten times a second the loop asks `ShouldFire`, which
 * checks cooldown, blocks and triggers in that order, and calls `Fire` if it agrees. Hits go to
 * the bar only while it shows this boss, and a death in boss rush is reported to the level.
 */
#include "battle/enemies/bosses/boss_motor.h"

#include "battle/enemies/bosses/boss_health_bar.h"
#include "battle/level/level_manager.h"
#include "battle/waves/wave_manager.h"
#include "core/animation/animator_references.h"
#include "core/definitions/ability_strategy.h"
#include "engine/animation/animator.h"
#include "engine/data/archive.h"
#include "engine/text/log.h"
#include "engine/time/time.h"

namespace orsk {

namespace {

constexpr int SegmentSize = 1000;
constexpr float CheckInterval = 0.1f;

} // namespace

void BossMotor::EnterPlay() {
    const WaveManager* waves = WaveManager::Instance();
    // Kept from the start, since the current wave may have moved on by the time the boss dies.
    spawnWave = waves ? waves->CurrentWaveNumber() : 0;
    OnDeath.AddOnce(*this, &BossMotor::OnBossDeath);

    if (auto* bar = BossHealthBarController::Instance(); bar && !(waves && waves->IsEndlessMode())) {
        const int health = TruncateToInt(MaxHealth);
        // A later boss overwrites this, and from then on `OwnBar` gives null to the earlier one.
        bar->shownBoss = object;
        // A boss with less than a full segment gets one segment of its own size: 400 health makes
        // one of 400. The lower limit of 1 keeps `Init` from dividing by zero.
        bar->Init(health, Clamp(health, 1, SegmentSize));
        bar->OpenBossHealthBar();
    }

    unshownDamage = 0;
    // No cooldown holds back the first cast.
    lastAbilityTime = -Infinity;
    // One memory for each trigger, at the same index; `ShouldFire` relies on the equal sizes.
    triggerMemories.assign(powers.triggerConditions.size(), {});
    if (powers.bossAbility) {
        Run(AbilityLoop());
    } else {
        Log::Info("Boss {0} has no ability assigned!", object.name);
    }
}

BossHealthBarController* BossMotor::OwnBar() const {
    auto* bar = BossHealthBarController::Instance();
    return bar && bar->shownBoss == &object ? bar : nullptr;
}

void BossMotor::HitTaken(float amount, bool killed) {
    if (auto* bar = OwnBar()) {
        // Fractions are carried over, or many small hits would leave the bar far behind.
        const int whole = TruncateToInt(unshownDamage += amount);
        // With three hits of 0.4, the third brings the sum to 1.2, sends 1 to the bar and keeps
        // 0.2.
        unshownDamage -= float(whole);
        bar->TakeDamage(whole);
        if (killed) {
            bar->CloseBossHealthBar();
        }
    }
}

bool BossMotor::abilityOnCooldown() const { return Time::Now() - lastAbilityTime < powers.abilityCooldown; }

Routine BossMotor::AbilityLoop() {
    while (true) {
        co_await Seconds(CheckInterval);
        if (ShouldFire()) {
            Fire();
        }
    }
}

bool BossMotor::ShouldFire() {
    if (abilityOnCooldown()) {
        return false;
    }
    if (std::ranges::any_of(powers.blockConditions, [this](const auto& block) { return block->ShouldBlock(*this); })) {
        // Raised at every check while a block holds, whether or not a trigger would have fired,
        // but not during the cooldown.
        OnAbilityBlocked(*powers.bossAbility);
        return false;
    }
    for (int i = 0; i < Count(triggerMemories); ++i) {
        if (powers.triggerConditions[i]->ShouldTrigger(*this, triggerMemories[i])) {
            // The first trigger in the list that holds wins, and only its memory changes. Those
            // after it are not asked.
            triggerMemories[i] = {true, Time::Now()};
            return true;
        }
    }
    // Reached when no trigger held: a boss without triggers casts anyway, others wait.
    return triggerMemories.empty();
}

void BossMotor::Fire() {
    AbilityStrategySO& ability = *powers.bossAbility;
    Log::Info("Boss {0} triggering ability: {1}", object.name, ability.abilityID);
    animator->SetTrigger(AnimatorReferences::isAbility1Hash);
    ability.ExecuteAbility(object);
    lastAbilityTime = Time::Now();
    OnAbilityTriggered(ability);
    OnAbilityCooldownStarted(ability);
}

void BossMotor::OnBossDeath() const {
    if (auto* level = LevelManager::Instance(); level && InfiniteBoss::IsBossRush()) {
        level->OnBossDefeated(spawnWave);
    }
}

bool InfiniteBoss::IsBossRush() { return WaveManager::HasInstance() && WaveManager::Instance()->IsBossRush(); }

void BossTemplate::Fields(Archive& a) {
    EnemyTemplate::Fields(a);
    a("bossAbility", powers.bossAbility)("abilityCooldown", powers.abilityCooldown);
    a("triggerConditions", powers.triggerConditions)("blockConditions", powers.blockConditions);
}

EnemyMotor& BossTemplate::AddMotor(Object& root, ModelView& /*view*/) const {
    auto& boss = root.Add<BossMotor>();
    // Each boss gets its own copy of the lists, but the conditions and the ability in them are
    // shared assets. What differs between bosses belongs in the motor, as `triggerMemories` does.
    boss.powers = powers;
    return boss;
}

} // namespace orsk
