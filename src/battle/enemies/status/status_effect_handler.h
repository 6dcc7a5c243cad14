#pragma once

#include "core/stats/status_effect_type.h"
#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <array>

namespace orsk {

class EnemyMotor;
class StatusEffectProgressBarUI;
class BurnStatusEffectSO;
class StatusEffectSO;

/// One kind of effect on one enemy.
struct StatusEffectInstance {
    /// Empty while the enemy is free of it.
    Ref<const StatusEffectSO> EffectData;
    /// The same asset, when it is a burn: it is asked at every tick.
    const BurnStatusEffectSO* burns = nullptr;
    int CurrentStacks = 0;
    /// Runs down only after the burst.
    float Timer = 0;
    float tickTimer = 0;
    float totalStackDamage = 0;
    bool isBurst = false;

    bool IsExpired() const { return Timer <= 0; }
    /// True when this stack makes it burst.
    bool AddStack(float damage);
};

/// The status effects on an enemy: at most one of each kind, to which further applications add stacks.
class StatusEffectHandler final : public Component {
public:
    explicit StatusEffectHandler(EnemyMotor& enemy) : enemyMotor(enemy) {}

    Ref<Object> statusEffectBarHolder;
    /// An effect has come, gained a stack or gone.
    Event<> OnChanged;
    /// Before the burst takes effect.
    Event<const StatusEffectInstance&> OnBurst;

    /// Does nothing to an enemy that is out of play. The effect keeps the asset of its first application, and ends
    /// if that is destroyed.
    void ApplyEffect(const StatusEffectSO& so, float sourceDamage);
    /// With a check asked for, it must also have all its stacks or have burst.
    bool HasEffect(StatusEffectType type, bool checkMaxStacks = false, bool checkIsBurst = false) const;
    float GetDamageTakenModifier() const;
    void RemoveEffect(StatusEffectType type);
    void ClearAllEffects();

    StatusEffectProgressBarUI& GetOrCreateStatusBar(const StatusEffectSO& so);
    void ReleaseStatusBar(StatusEffectType type);

private:
    static constexpr std::size_t Kinds = EnumNames<StatusEffectType>().size();

    void Update() override;
    void OnEffectBurst(const StatusEffectInstance& effect);
    void Tick(StatusEffectInstance& effect);
    StatusEffectInstance& Slot(StatusEffectType type) { return activeEffects[static_cast<int>(type)]; }
    const StatusEffectInstance& Slot(StatusEffectType type) const { return activeEffects[static_cast<int>(type)]; }

    static std::uint32_t Bit(StatusEffectType type) { return 1u << static_cast<int>(type); }

    EnemyMotor& enemyMotor;
    /// A bit for each kind whose slot holds an effect.
    std::uint32_t present = 0;
    std::array<StatusEffectInstance, Kinds> activeEffects;
    std::array<Ref<StatusEffectProgressBarUI>, Kinds> activeBars;
};

} // namespace orsk
