/*
 * Keeps a burning patch going from its first moment to its removal. Enabling it starts both the
 * growth and the `Burn` routine, which calls `Tick` on a beat and destroys the object at the end;
 * `DamageZoneTemplate` reads the settings from content and puts them on the component.
 */
#include "battle/enemies/damage_over_time.h"

#include "battle/enemies/enemy_motor.h"
#include "engine/data/archive.h"
#include "engine/physics/queries.h"
#include "engine/tween/tween.h"

namespace orsk {

void DamageOverTime::Enabled() {
    Tween::Scale(object, object.LocalScale(), 0.25f).From(0.f).Eased(Ease::OutBack);
    Run(Burn());
}

Routine DamageOverTime::Burn() {
    Tick();
    for (float elapsed = 0; elapsed < settings.duration;) {
        co_await Seconds(settings.timeInterval);
        elapsed += settings.timeInterval;
        // A beat that falls on the end does no harm: 10 seconds at an interval of 2 hurt at 0, 2,
        // 4, 6 and 8. With 5 seconds, it hurts at 0, 2 and 4, and the object goes at 6.
        if (elapsed < settings.duration) {
            Tick();
        }
    }
    object.Destroy();
}

void DamageOverTime::Tick() const {
    for (EnemyMotor& enemy : Overlap<EnemyMotor>(Position(), settings.range, settings.enemyLayers)) {
        if (!enemy.IsInPlay()) {
            continue;
        }
        enemy.TakeDamage(settings.damageAmount, settings.damageType);
        if (settings.damageEffectPrefab) {
            Instantiate(*settings.damageEffectPrefab, enemy.Position()).DestroyAfter(2);
        }
    }
}

void DamageZoneTemplate::Build(Object& root) const {
    // `lookScale` sizes only the look; the reach of the damage stays `settings.range`.
    Instantiate(*look, &root).SetLocalScale(lookScale);
    root.Add<DamageOverTime>().settings = settings;
}

void DamageZoneTemplate::Fields(Archive& a) {
    a("damageAmount", settings.damageAmount)("duration", settings.duration)("timeInterval", settings.timeInterval);
    a("range", settings.range)("enemyLayers", settings.enemyLayers)("damageType", settings.damageType);
    a("damageEffectPrefab", settings.damageEffectPrefab).Require("look", look)("lookScale", lookScale);
}

void DamageZoneTemplate::Check(Problems& problems) const {
    problems.Require(settings.timeInterval > 0, "with no timeInterval it would never end");
}

} // namespace orsk
