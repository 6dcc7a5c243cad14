#pragma once

#include "battle/abilities/fields.h"
#include "battle/perks/perk.h"

// Perks that add blows of their own to the hero's.

namespace orsk {

class FieldZoneTemplate;

/// Each completed combo strikes every enemy around the hero.
class ShockwaveResonancePassive final : public Perk {
public:
    /// Of the hero's damage.
    float damageMultiplier = 1.2f;
    float aoeRadius = 3;
    // Both have to end by themselves. The first is played on each enemy struck, the second on the hero.
    Ref<FeedBackSO> VFXfeedbackOnCombo;
    Ref<FeedBackSO> feedbackOnSource;

    PerkServes Serves() const override { return PerkServes::RangedHeroes; }
    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
    void Strike() const;
};

/// A bonus against poisoned enemies, which no rule applies.
class DecaybindRootsPassive final : public DormantPerk {
public:
    float bonusDamagePercent = 0.2f;
    Layer poisonedEnemyLayer = Layer::Enemy;

    void Fields(Archive& a) override;
};

/// A bonus on the hero's attacks, which no rule applies.
class BulwarkBanePassive final : public DormantPerk {
public:
    float bonusPercent = 0.1f;
    Ref<FeedBackSO> feedbackOnHit;

    void Fields(Archive& a) override;
};

/// Keeps one of the hero's trails on.
class TrailPerk : public Perk {
public:
    /// The patch that the heroes' units drop, from which the description takes its numbers.
    Ref<const FieldZoneTemplate> patch;
    /// No rule reads it: the trail stays on for as long as the perk is registered.
    float trailBuffDuration = 5;

    std::string GetDescription() const final;
    void Fields(Archive& a) final;

protected:
    explicit TrailPerk(const char* patchesOf) : element(patchesOf) {}

private:
    void Begin() final;
    virtual TrailSpawner& Spawner() const = 0;

    const char* element;
};

/// Leaves fire where the hero runs.
class FireTrailPassive final : public TrailPerk {
public:
    FireTrailPassive() : TrailPerk("fire") {}

private:
    TrailSpawner& Spawner() const override { return *Hero().Get<FireTrailSpawner>(); }
};

/// Leaves lightning where the hero runs.
class ElectricTrailPassive final : public TrailPerk {
public:
    ElectricTrailPassive() : TrailPerk("lightning") {}

private:
    TrailSpawner& Spawner() const override { return *Hero().Get<ElectricTrailSpawner>(); }
};

/// Summons a companion for a time. Only the developers' tools call for it.
class PyroflameCompanionPassive final : public Perk {
public:
    Ref<const Template> fireImpPrefab;
    /// It only stands there.
    Ref<const Template> fireGolemPrefab;
    bool useGolem = false;
    float spawnDuration = 6;
    float fireballInterval = 2;
    /// Of the hero's damage.
    float damagePercent = 0.4f;

    /// Does nothing unless the perk is registered.
    void OnAbilityCastEnd() const;

    PerkServes Serves() const override { return PerkServes::Nobody; }
    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override {}
};

} // namespace orsk
