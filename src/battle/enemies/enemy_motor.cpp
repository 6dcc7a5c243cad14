/*
 * Takes an enemy through its pooled lives: enabling loads its stats, hits and heals move its
 * health, and returning to the pool wipes what the life left behind. A killing hit raises OnDeath,
 * then the event for all enemies, and only then calls Death, which clears the enemy and hands it
 * to the wave manager. Death and the return to the pool share ForgetLife, so its steps must bear
 * being run twice.
 */
#include "battle/enemies/enemy_motor.h"

#include "battle/enemies/damagable_sensor.h"
#include "battle/enemies/damage_listener.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "battle/hud/floating_text.h"
#include "battle/waves/wave_manager.h"
#include "core/animation/animator_references.h"
#include "core/pools/object_pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "engine/text/log.h"
#include "engine/time/time.h"
#include "progress/quests/quest_event_router.h"

namespace orsk {

// An enemy's life: its set-up, its health and its end. Walking and fighting are in enemy_behaviour.cpp.

namespace {

constexpr float DeathEffectSeconds = 2;
constexpr float BossDeathScale = 2.2f;
constexpr float SlowWordGap = 0.5f;

// Without a spawner the word is dropped silently.
void ShowWord(Vec3 position, std::string_view word, Color color) {
    if (auto* texts = FloatingTextSpawner::Instance()) {
        texts->ShowFloatingTextWithText(position, word, color);
    }
}

} // namespace

void EnemyMotor::Created() {
    damagableSensor->Owner = this;
    damagableSensor->OnEntityEnter.Add(*this, &EnemyMotor::HandleEntityEnter);
    stunModifier->OnStun.Add(*this, &EnemyMotor::OnEffectReceived);
}

void EnemyMotor::Enabled() {
    SetVitalParameters(*EnemyVitalParameters);
    // Otherwise the first velocity asked for would span the jump from where its last life ended.
    lastPosition = Position();
}

// Puts back the plain numbers of the given stats. Health set by a tier and speed set by ScaleSpeed
// are overwritten, so both must be applied after this.
void EnemyMotor::SetVitalParameters(const EnemyVitalDataSO& vitalData) {
    vitals = vitalData;
    spawnSpeed = movementSpeed = vitalData.MovementSpeed;
    damage = vitalData.Damage;
    SetHealth(vitalData.Health);
}

float EnemyMotor::GetOriginalMovementSpeed() const { return EnemyVitalParameters->MovementSpeed; }

float EnemyMotor::ArmorPercentage() const { return vitals->physicalArmor; }

float EnemyMotor::MagicResPercentage() const { return vitals->magicResistance; }

int EnemyMotor::LivesTaken() const { return vitals->livesTaken; }

Object* EnemyMotor::DamagableTransform() const {
    if (object.IsActive() && !object.IsDoomed()) {
        return &object;
    }
    Log::Trace("EnemyMotor.DamagableTransform: object is inactive or destroyed.");
    return nullptr;
}

// The damage is scaled by the status effects and not capped at the health left: 8 damage at a
// modifier of 1.5 takes 12, and an enemy with 10 health ends at -2, while the listeners are told
// of 12.
void EnemyMotor::TakeDamage(float damageAmount, DamageType damageType, StatusEffectType type, bool isCrit,
                            bool /*IsBossTakingDamage*/) {
    if (!IsInPlay()) {
        return;
    }
    const float taken = damageAmount * statusEffectHandler->GetDamageTakenModifier();
    currentHealth -= taken;
    // Remembered now, because Death can send the enemy to its pool, where its health is filled
    // again.
    const bool killed = !HasAlive();
    if (killed) {
        // Must come before Death, which clears the status effects and the target that listeners
        // may want to read.
        OnDeath();
        OnAnyDeath(*this);
        Death();
    }
    OnTakeDamage(taken, damageType, type, isCrit);
    HitTaken(taken, killed);
}

void EnemyMotor::Heal(float healAmount) {
    currentHealth = Min(currentHealth + healAmount, MaxHealth);
    ShowWord(Position(), "+", Color::Green);
    // Switched off first, so that a heal during the previous one's effect starts it afresh.
    healVFX->SetActive(false);
    healVFX->SetActive(true);
    // Tells the amount asked for, not the amount gained: a heal of 30 at 90 of 100 health ends at
    // 100 and still reports 30.
    OnHeal(healAmount);
}

void EnemyMotor::Death() {
    // The hero is not told: it sees for itself that its enemy is gone.
    currentHero = nullptr;
    object.SetParent(nullptr);
    ForgetLife();
    // Asked before the wave manager hears of it, since a return to the pool restores the health
    // and would hide the kill. An enemy taken out with health left gets no puff and no quest
    // credit.
    if (!HasAlive()) {
        ShowDeath();
        QuestEventRouter::OnEnemyKilled(1);
    }
    WaveManager::OnEnemyDied(*this);
}

void EnemyMotor::ShowDeath() const {
    // Without one, the pool has said why, and the rest of the death goes on.
    if (Object* puff = ObjectPoolManager::Instance()->GetObject("DeathVFX", Position(), {}, deathEffect)) {
        puff->SetLocalScale(IsBoss ? BossDeathScale : 1.f);
        Poolable& pooled = *puff->Get<Poolable>();
        // The timer runs on the puff itself, as the enemy may by then be living another life.
        pooled.AfterReal(DeathEffectSeconds, [&pooled] { pooled.ReturnToPool(); });
    }
    Audio::PlayAt("EnemyDeath", Position());
}

void EnemyMotor::OnGetFromPool() { damageListener->ResetHPBar(); }

void EnemyMotor::OnReturnToPool() {
    // Makes IsInPlay fail for whoever still holds the number of the life that has just ended.
    ++life;
    toldMotion.reset();
    ReleaseHero();
    ForgetLife();
    SetVitalParameters(*EnemyVitalParameters);
    damageListener->HideHPBar();
    // ForgetLife has stopped the routine that would have hidden the trail, so it is hidden here.
    iceTrailVFX->SetActive(false);
    healVFX->SetActive(false);
    for (EventBase* event : std::initializer_list<EventBase*>{&OnAttackStarted, &OnAttackCanceled, &OnOutOfCombat,
                                                              &OnDeath, &OnHeal, &OnTakeDamage}) {
        event->Clear();
    }
    object.SetParent(nullptr);
}

void EnemyMotor::ForgetLife() {
    StopAllRoutines();
    StopMoving();
    ForgetTarget();
    savedCastleTarget = nullptr;
    pathWaypoints = {};
    currentIndex = 0;
    isStunned = false;
    statusEffectHandler->ClearAllEffects();
    TellMotion();
}

void EnemyMotor::Animate(int state) const {
    if (!animator->GetBool(state)) {
        AnimatorExtension::SetActiveAnimation(*animator, state);
    }
}

void EnemyMotor::ApplySlow(float duration) { Run(ShowIceTrail(duration)); }

Routine EnemyMotor::ShowIceTrail(float duration) {
    iceTrailVFX->SetActive(true);
    co_await Seconds(duration);
    iceTrailVFX->SetActive(false);
}

// The gap is shared by all slows on this enemy: after a word at 10.0 seconds, a slow at 10.3 shows
// nothing and one at 10.5 shows the next.
void EnemyMotor::SpawnEffectFloatingText() {
    if (Time::Now() >= nextSlowWordTime) {
        nextSlowWordTime = Time::Now() + SlowWordGap;
        ShowWord(Position(), "SLOW!", Color::Cyan);
    }
}

} // namespace orsk
