#pragma once

#include "battle/enemies/damagable.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace orsk {

class Archive;

/// How a patch of burning ground hurts: how much, how often, how far, for how long, and whom.
struct DamageZoneSettings {
    float damageAmount = 10;
    float duration = 10;
    float timeInterval = 2;
    float range = 1;
    LayerMask enemyLayers = Layer::Enemy;
    /// Shown on each enemy hurt.
    Ref<const Template> damageEffectPrefab;
    DamageType damageType = DamageType::Artillery;
};

/// A patch of ground that grows, hurts the enemies on it at a steady beat, and then removes its object.
class DamageOverTime final : public Component {
public:
    DamageZoneSettings settings;

    void SetRange(float newRange) { settings.range = newRange; }
    void SetDamageAmount(float newDamage) { settings.damageAmount = newDamage; }
    void SetDuration(float newDuration) { settings.duration = newDuration; }

private:
    void Enabled() override;
    Routine Burn();
    void Tick() const;
};

/// A `DamageOverTime` with a looping effect for its look. It can stand wherever content names an effect.
class DamageZoneTemplate final : public Template {
public:
    DamageZoneSettings settings;
    Ref<const Template> look;
    float lookScale = 1;

    void Build(Object& root) const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

} // namespace orsk
