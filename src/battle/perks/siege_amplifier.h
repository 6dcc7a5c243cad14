#pragma once

#include "core/definitions/ability_strategy.h"

namespace orsk {

class FeedBackSO;

/// An ability, whatever its name says: raises the damage multiplier of the towers around the caster for a time.
class SiegeAmplifierPassive final : public AbilityStrategySO {
public:
    float damageBoostPercent = 0.2f;
    float buffDuration = 5;
    float range = 6;
    /// Played on each tower, so it has to end by itself.
    Ref<FeedBackSO> feedbackOnSource;

    void ExecuteAbility(Object& caster) override;
    void Fields(Archive& a) override;
};

} // namespace orsk
