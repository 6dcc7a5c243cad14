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

    /// The shot of the first effect that is all but certain and has one, else the default.
    const Template* GetProjectileForStatusEffect() const;
    void Fields(Archive& a);
};

/// One tower's own copy of its template's status effects, which buffs change.
class TowerStatusEffectController final : public Component, public TowerStatusEffects {
public:
    explicit TowerStatusEffectController(const TowerStatusEffects& authored) : TowerStatusEffects(authored) {}

    // Each rolls its chance for an enemy that is being hit, and says whether the effect was applied.
    bool TryMark(const Object& enemy, float sourceDamage);
    bool TryWeaken(const Object& enemy) const;
    /// Any chance above 0 is certain.
    bool TryFreeze(const Object& enemy) const;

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
