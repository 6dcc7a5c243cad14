#pragma once

#include "core/common/min_max_pair.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

#include <vector>

namespace orsk {

class EnemyMotor;
class EnemyTierComponent;
class ResourceTypeSO;

/// What a kind of enemy may drop. Each row is rolled on its own.
class LootDataSO final : public Asset {
public:
    struct LootData {
        Ref<const ResourceTypeSO> resourceType;
        MinMaxPair<int> amountRange;
        /// From 0 to 1.
        float dropRate = 1;

        void Fields(Archive& a);
    };

    std::vector<LootData> LootDatas;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Rolls its enemy's loot as that dies, and announces the drops through `LootEvents`.
class EnemyLoot final : public Component {
public:
    EnemyLoot(EnemyMotor& enemy, const EnemyTierComponent& enemyTier) : enemyMotor(enemy), tier(enemyTier) {}

private:
    void Enabled() override;
    void HandleEnemyDeath() const;
    /// 0 when the row drops nothing.
    int Roll(const LootDataSO::LootData& row) const;
    void Drop(const ResourceTypeSO& resource, int amount) const;

    EnemyMotor& enemyMotor;
    const EnemyTierComponent& tier;
};

} // namespace orsk
