#pragma once

#include "core/definitions/ability_strategy.h"
#include "engine/scene/layer.h"

namespace orsk {

class Effect;
class EnemyInnitDataSO;

/// The boss mends itself.
class BossHealAbility final : public AbilityStrategySO {
public:
    float healAmount = 100;
    Ref<const Effect> healVFX;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Raises minions around the boss, of the first tier. A wave does not wait for them.
class BossSummonAbility final : public AbilityStrategySO {
public:
    Ref<const EnemyInnitDataSO> initData;
    int minionCount = 3;
    float spawnRadius = 3;
    /// The id of the path that they take, in place of the boss's own.
    std::string overrideWavePath;
    Ref<const Effect> summonVFX;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

/// Stuns the towers around the boss.
class BossTowerStunAbilitySO final : public AbilityStrategySO {
public:
    float stunRadius = 10;
    float stunDuration = 3;
    LayerMask towerLayer = Layer::Tower;
    Ref<const Effect> stunVFX;

    void ExecuteAbility(Object& anchor) override;
    void Fields(Archive& a) override;
};

} // namespace orsk
