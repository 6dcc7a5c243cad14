#pragma once

#include "battle/perks/perk.h"
#include "core/stats/status_effect_type.h"
#include "core/stats/tower_stats.h"

// Perks that act on the towers and heroes near the hero.

namespace orsk {

class StatusEffectSO;

/// Raises a status chance of each tower for as long as the hero is near it.
class TowerChancePerk : public Perk {
public:
    float chanceBuff = 0.2f;

    std::string GetDescription() const final;
    void Fields(Archive& a) final;

protected:
    /// `field` is what content calls the raise.
    TowerChancePerk(StatusEffectType raised, const char* field) : type(raised), key(field) {}

private:
    void Begin() final;

    StatusEffectType type;
    const char* key;
};

/// Raises the chance that nearby towers burn what they hit.
class BurnProximityPassiveSO final : public TowerChancePerk {
public:
    BurnProximityPassiveSO() : TowerChancePerk(StatusEffectType::Burn, "burnAmountBuff") {}
};

/// Raises the chance that nearby towers shock what they hit.
class ElectricProximityBuffPassiveSO final : public TowerChancePerk {
public:
    ElectricProximityBuffPassiveSO() : TowerChancePerk(StatusEffectType::Electric, "electricChanceBuff") {}
};

/// A chance to weaken, which no rule applies.
class WeakStatusBuffPassiveSO final : public DormantPerk {
public:
    Ref<const StatusEffectSO> weakStatusEffectSO;
    float weakApplyChance = 1;

    void Fields(Archive& a) override;
};

/// The hero hits harder while any tower is near.
class TowerDamageBuffPassive final : public Perk {
public:
    float damageBoostPercent = 0.2f;
    Ref<FeedBackSO> feedbackOnBuff;

    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
    void Refresh();

    Ref<TimedBuff> buff;
};

/// Gives the hero life steal.
class StormboundUnionPassive final : public Perk {
public:
    TowerType interestedTowerType = TowerType::Electric;
    /// Played when the hero regains health.
    Ref<FeedBackSO> feedbackOnHeal;

    bool IsNearInterestedTower() const;
    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
};

/// Raises the defence of the other heroes near the hero.
class AuraDefenseBuffPassive final : public Perk {
public:
    float defenseBonus = 0.1f;
    Ref<FeedBackSO> vfxOnSource;
    Ref<FeedBackSO> vfxOnReceiver;

    /// A level has one hero.
    PerkServes Serves() const override { return PerkServes::Nobody; }
    std::string GetDescription() const override;
    void Fields(Archive& a) override;

private:
    void Begin() override;
    void Protect(BaseHero& other) const;
};

} // namespace orsk
