#pragma once

#include "battle/enemies/enemy_motor.h"
#include "battle/perks/perk.h"

// Perks that answer the death of an enemy.

namespace orsk {

/// Where a plain enemy dies, the plain enemies around it hit less hard for a time. Bosses and the kinds that have a
/// motor of their own neither cause it nor feel it.
class ShadowBloomPassive final : public Perk {
public:
    Ref<const Template> debuffZonePrefab;
    float zoneDuration = 3;
    float damageDebuffPercent = 0.2f;
    float zoneRadius = 3;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    /// An enemy in one of its lives.
    void Begin() override;
    Routine Bloom(Vec3 center);
    void Restore(const std::vector<EnemyLife>& victims);

    /// Blooms do not stack: an enemy is listed once, until the first that caught it ends.
    std::vector<EnemyLife> weakened;
};

/// A perk that heals the hero by a share of its greatest health.
class SoulPerk : public Perk {
public:
    float healPercent;
    /// It has to end by itself.
    Ref<FeedBackSO> feedbackOnHeal;

    void Fields(Archive& a) override;

protected:
    explicit SoulPerk(float share) : healPercent(share) {}
    void Feed() const;
};

/// Each enemy that dies near the hero heals it.
class SoulHarvestPassive final : public SoulPerk {
public:
    SoulHarvestPassive() : SoulPerk(0.05f) {}

    float auraRadius = 7;
    LayerMask enemyLayer = Layer::Enemy;

    PerkServes Serves() const override { return PerkServes::RangedHeroes; }
    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
};

/// Heals the hero after a kill. Only the developers' tools report one.
class SoulEaterPassive final : public SoulPerk {
public:
    SoulEaterPassive() : SoulPerk(0.1f) {}

    /// Does nothing unless the perk is registered.
    void HandleEnemyDeath() const;

    PerkServes Serves() const override { return PerkServes::Nobody; }
    std::string GetDescription() const override;

private:
    void Begin() override {}
};

} // namespace orsk
