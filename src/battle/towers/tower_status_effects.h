#pragma once

#include "battle/enemies/status/status_effect.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace orsk {

class Template;

/// The status effects that a tower's hits may leave, each with its chance from 0 to 1 and the shot that shows it.
struct TowerStatusEffects {
    Ref<const Template> defaultProjectilePrefab;

    Ref<const StatusEffectSO> electricStatusSO;
    Ref<const Template> electricProjectilePrefab;
    float electricApplyChance = 0;

    Ref<const StatusEffectSO> burnStatusSO;
    Ref<const Template> burnProjectilePrefab;
    float burnApplyChance = 0;

    Ref<const StatusEffectSO> weakStatusSO;
    Ref<const Template> weakProjectilePrefab;
    float weakApplyChance = 0;

    Ref<const StatusEffectSO> freezeStatusSO;
    Ref<const Template> freezeProjectilePrefab;
    float freezeApplyChance = 0;

    Ref<const StatusEffectSO> markStatusSO;
    float markApplyChance = 0;

    /// The statuses that a hit may leave by chance, in the order in which they choose the shot.
    static constexpr StatusEffectType HitStatuses[] = {StatusEffectType::Electric, StatusEffectType::Burn,
                                                       StatusEffectType::Freeze, StatusEffectType::Weak};

    /// The shot of the first effect that is all but certain and has one, else the default.
    const Template* GetProjectileForStatusEffect() const;
    void Fields(Archive& a);

protected:
    /// One of `HitStatuses` as this tower has it: its effect, the shot that shows it, and its chance.
    struct HitStatus {
        const StatusEffectSO* effect = nullptr;
        const Template* shot = nullptr;
        float chance = 0;
    };
    /// Empty for a status that is not one of `HitStatuses`.
    HitStatus HitStatusOf(StatusEffectType type) const;
};

/// One tower's own copy of its template's status effects, which buffs change.
class TowerStatusEffectController final : public Component, public TowerStatusEffects {
public:
    explicit TowerStatusEffectController(const TowerStatusEffects& authored) : TowerStatusEffects(authored) {}

    /// How a chance above 0 is taken: a bomb's freeze is never left to luck.
    enum class Odds { Rolled, AnyIsCertain };

    /// A Mark of this tower's own strength, by its chance, on an enemy that is being hit. Says whether it was applied.
    bool TryMark(const Object& enemy, float sourceDamage);
    /// Rolls the chance of one kind for an enemy that is being hit, and leaves the kind's own effect on it unless it
    /// already has all its stacks. Says whether it was applied.
    bool TryApply(StatusEffectType type, const Object& enemy, float sourceDamage, Odds odds = Odds::Rolled) const;
    /// What a shot leaves where it strikes: each kind by its chance, in the order in which they choose the shot.
    /// Gives the first that was applied, or None.
    StatusEffectType ApplyOnHit(const Object& enemy, float sourceDamage) const;

private:
    /// `markStatusSO` with this tower's own strength.
    MarkStatusEffectSO mark;
};

/// Rings the foot of a tower in the colour of each effect that its hits are certain to leave.
class TowerStatusEffectVisualizer final : public Component {
public:
    void UpdateVisuals();
    int RingCount() const { return Count(effectCircles); }

private:
    void Started() override { UpdateVisuals(); }
    void AddRing(const StatusEffectSO* effect, float chance);

    std::vector<Ref<Object>> effectCircles;
};

} // namespace orsk
