/*
 * Keeps an enemy's status effects in one slot per kind, with a bit in `present` for each slot in
 * use. `ApplyEffect` fills a slot, adds a stack and sets off the burst; `Update` then runs the
 * burst effects down and removes those that end. Damage dealt here can kill the enemy and empty
 * the slots in the middle of a call, so the order of steps matters throughout. The component
 * switches itself off when no effect is left, and the next application switches it on.
 */
#include "battle/enemies/status/status_effect_handler.h"

#include "battle/enemies/enemy_motor.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/enemies/status/status_effect_bar.h"
#include "core/pools/object_pool_manager.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

#include <bit>

namespace orsk {

namespace {

/// Null when the effect is absent, or its asset is of another class.
template <class Kind> const Kind* DataAs(const StatusEffectInstance& effect) {
    return dynamic_cast<const Kind*>(effect.EffectData.Get());
}

} // namespace

bool StatusEffectInstance::AddStack(float damage) {
    ++CurrentStacks;
    Timer = EffectData->duration;
    totalStackDamage += damage;
    // The burst comes at exactly the second stack, even when `maxStacks` is 1. With 3 or more it
    // doesn't come at all.
    isBurst = CurrentStacks == 2 && EffectData->maxStacks <= 2;
    return isBurst;
}

void StatusEffectHandler::ApplyEffect(const StatusEffectSO& so, float sourceDamage) {
    StatusEffectInstance& effect = Slot(so.effectType);
    // An effect that has burst takes no more stacks and its timer isn't renewed; it must end
    // before it can be applied again.
    if (!enemyMotor.IsInPlay() || (effect.EffectData && effect.isBurst)) {
        return;
    }
    // This also holds for a slot whose asset was destroyed: it is overwritten whole, so its old
    // stacks and damage don't carry over.
    if (!effect.EffectData) {
        effect = {.EffectData = so, .burns = dynamic_cast<const BurnStatusEffectSO*>(&so)};
    }
    // Set before the burst, so that a burst that kills can clear it again. Set afterwards, it
    // would mark an empty slot.
    present |= Bit(so.effectType);
    if (effect.AddStack(sourceDamage)) {
        // A copy, as a burst that kills empties the slot.
        const StatusEffectInstance burst = effect;
        OnBurst(burst);
        OnEffectBurst(burst);
    }
    SetEnabled(true);
    OnChanged();
}

void StatusEffectHandler::OnEffectBurst(const StatusEffectInstance& effect) {
    const StatusEffectSO& data = *effect.EffectData;
    if (data.effectType == StatusEffectType::Electric) {
        // Stacks of 10 and 20 damage have a mean of 15, which a multiplier of 1.5 makes 22.5.
        const float meanDamage = effect.totalStackDamage / float(effect.CurrentStacks);
        enemyMotor.TakeDamage(meanDamage * data.burstDamageMultiplier, DamageType::Magic);
        enemyMotor.Stun(data.stunDuration);
    } else if (const auto* freeze = DataAs<FreezeStatusEffectSO>(effect)) {
        // Reckoned from the original speed, not the present one, so that repeated freezes don't
        // compound.
        enemyMotor.movementSpeed = enemyMotor.GetOriginalMovementSpeed() * freeze->slowMultiplier;
    }
}

bool StatusEffectHandler::HasEffect(StatusEffectType type, bool checkMaxStacks, bool checkIsBurst) const {
    const StatusEffectInstance& effect = Slot(type);
    if (!effect.EffectData) {
        return false;
    }
    // When both checks are asked for, passing either is enough.
    return (!checkMaxStacks && !checkIsBurst) || (checkIsBurst && effect.isBurst) ||
           (checkMaxStacks && effect.CurrentStacks >= effect.EffectData->maxStacks);
}

// The two kinds multiply: a Mark of 0.25 and a full Weak of 0.2 give 1.25 * 1.2 = 1.5. Mark counts
// from its first stack, Weak only at `maxStacks`.
float StatusEffectHandler::GetDamageTakenModifier() const {
    float modifier = 1;
    if (const auto* mark = DataAs<MarkStatusEffectSO>(Slot(StatusEffectType::Mark))) {
        modifier *= 1 + mark->damageTakenMultiplier;
    }
    if (const auto* weak = DataAs<WeakStatusEffectSO>(Slot(StatusEffectType::Weak));
        weak && HasEffect(StatusEffectType::Weak, true)) {
        modifier *= 1 + weak->damageTakenMultiplier;
    }
    return modifier;
}

void StatusEffectHandler::RemoveEffect(StatusEffectType type) {
    present &= ~Bit(type);
    // The slot is emptied before anyone is told, so listeners find the effect gone. A slot without
    // stacks ends here, which lets `ClearAllEffects` try every kind without false announcements.
    if (std::exchange(Slot(type), {}).CurrentStacks == 0) {
        return;
    }
    if (type == StatusEffectType::Freeze) {
        enemyMotor.movementSpeed = enemyMotor.GetOriginalMovementSpeed();
    }
    OnChanged();
}

void StatusEffectHandler::ClearAllEffects() {
    for (const StatusEffectType type : EnumValues<StatusEffectType>()) {
        RemoveEffect(type);
    }
}

void StatusEffectHandler::Update() {
    // Only the kinds present are read: the slots of all of them span several cache lines.
    for (std::uint32_t left = present; left != 0; left &= left - 1) {
        // Takes the lowest bit left, so 0b1010 gives kind 1 and then kind 3. `left` is a copy, so
        // kinds removed during the loop may still come up; their empty slots pass both tests below
        // untouched.
        const auto type = static_cast<StatusEffectType>(std::countr_zero(left));
        StatusEffectInstance& effect = Slot(type);
        if (effect.isBurst) {
            Tick(effect);
        }
        // The stacks are tested first because a tick that killed has already emptied this slot.
        if (effect.CurrentStacks > 0 && (effect.IsExpired() || !effect.EffectData)) {
            RemoveEffect(type);
        }
    }
    // Most enemies have nothing to watch, most of the time.
    if (present == 0) {
        SetEnabled(false);
    }
}

void StatusEffectHandler::Tick(StatusEffectInstance& effect) {
    effect.Timer -= Time::Delta();
    // `burns` is a plain pointer, so it is used only while `EffectData` shows that the asset still
    // exists.
    if (const BurnStatusEffectSO* burn = effect.EffectData ? effect.burns : nullptr; burn && burn->tickInterval > 0) {
        effect.tickTimer += Time::Delta();
        // A tick that kills empties the slot, which ends the loop.
        while (effect.tickTimer >= burn->tickInterval) {
            // Subtracting keeps the remainder for later: with an interval of 1, a frame of 2.5
            // seconds deals two ticks and leaves 0.5.
            effect.tickTimer -= burn->tickInterval;
            enemyMotor.TakeDamage(burn->tickDamage, DamageType::Magic);
        }
    }
}

StatusEffectProgressBarUI& StatusEffectHandler::GetOrCreateStatusBar(const StatusEffectSO& so) {
    Ref<StatusEffectProgressBarUI>& bar = activeBars[static_cast<int>(so.effectType)];
    if (!bar) {
        Object& taken = ObjectPoolManager::Instance()->GetObject(Assets::Get<Template>(StatusBarPoolKey), {});
        taken.SetParent(statusEffectBarHolder, Keep::Local);
        bar = taken.Get<StatusEffectProgressBarUI>();
        bar->Setup(so.icon);
    }
    return *bar;
}

void StatusEffectHandler::ReleaseStatusBar(StatusEffectType type) {
    // The entry is cleared as the bar is taken out, so the next request fetches a bar from the
    // pool instead of reusing a returned one.
    if (StatusEffectProgressBarUI* bar = std::exchange(activeBars[static_cast<int>(type)], nullptr)) {
        // Out of its holder first, which may be hidden.
        bar->object.SetParent(nullptr, Keep::Local);
        bar->Get<Poolable>()->ReturnToPool();
    }
}

} // namespace orsk
