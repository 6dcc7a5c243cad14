/*
 * Ties buffs on towers and heroes to the sensors that sit on children of the hero. A perk's
 * `Begin` first deals with what is near already, then listens to the sensor for arrivals and
 * departures. `StormboundUnionPassive` is the exception, since its life steal holds wherever the
 * hero stands. `Fields` names the values that content can set.
 */
#include "battle/perks/proximity_perks.h"

#include "battle/abilities/feedback.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/perks/proximity_sensors.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_buffs.h"
#include "engine/data/archive.h"

#include <algorithm>

namespace orsk {
namespace {

// Not among the perk's `Fields`, so content cannot change it; the description prints the same
// constant.
constexpr float StormboundLifeSteal = 0.15f;

// Dereferences the result unchecked, so `AddProximitySensors` must have run on the hero before a
// perk begins.
TestHeroTowerProximity& TowerSensor(const BaseHero& hero) {
    return *hero.object.GetInChildren<TestHeroTowerProximity>(Hidden::Include);
}

HeroProximity& HeroSensor(const BaseHero& hero) { return *hero.object.GetInChildren<HeroProximity>(Hidden::Include); }

} // namespace

// Towers already in range raise no enter event, hence the pass over `NearbyTowers` before
// subscribing. When the perk ends, the towers still near are lowered; those that left earlier were
// lowered by their exit.
void TowerChancePerk::Begin() {
    TestHeroTowerProximity& sensor = TowerSensor(Hero());
    const auto raise = [this](Tower& tower) { tower.BuffHandler->ApplyStatusEffectChanceBuff(chanceBuff, type); };
    const auto lower = [](Tower& tower) { tower.BuffHandler->RemoveStatusEffectChanceBuff(); };

    std::ranges::for_each(sensor.NearbyTowers(), raise);
    On(sensor.OnEnterTower, [raise](TowerType, Tower& tower) { raise(tower); });
    On(sensor.OnExitTower, [lower](TowerType, Tower& tower) { lower(tower); });
    OnEnd().Add(sensor, [&sensor, lower] { std::ranges::for_each(sensor.NearbyTowers(), lower); });
}

std::string TowerChancePerk::GetDescription() const {
    return Format("Towers nearby gain {0:0.#%} {1} chance.", chanceBuff, type);
}

void TowerChancePerk::Fields(Archive& a) {
    Perk::Fields(a);
    a(key, chanceBuff);
}

void TowerDamageBuffPassive::Begin() {
    // A handle kept from an earlier registration would make `Refresh` believe that the bonus is in
    // place, and it would never be applied.
    buff = nullptr;
    On(TowerSensor(Hero()).OnTowersChanged, [this] { Refresh(); });
    Refresh();
}

// Acts only when the answer to "is any tower near" flips, so the bonus does not grow with the
// number of towers. At 0.2, a damage of 50 becomes 60 with the first tower, stays 60 with a
// second, and drops back when the last one goes.
void TowerDamageBuffPassive::Refresh() {
    const bool isNear = TowerSensor(Hero()).NearbyTowers().Count() > 0;
    if (isNear && !buff) {
        buff = Buff().Scale(&BaseHero::damage, 1 + damageBoostPercent).Play(feedbackOnBuff);
        Log::Trace("[{0}] TowerDamageBuffApplied: damage increased to {1}", Hero().object.name, Hero().damage);
    } else if (!isNear && buff) {
        // The handle is emptied before the buff ends, so `buff` is non-null only while the bonus
        // is meant to hold.
        std::exchange(buff, nullptr)->End();
        Log::Trace("[{0}] TowerDamageBuffRemoved: damage reset to {1}", Hero().object.name, Hero().damage);
    }
}

std::string TowerDamageBuffPassive::GetDescription() const {
    return Format("+{0:0.#%} damage while standing near a tower.", damageBoostPercent);
}

void TowerDamageBuffPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("damageBoostPercent", damageBoostPercent)("feedbackOnBuff", feedbackOnBuff);
}

void StormboundUnionPassive::Begin() {
    Buff().Add(&BaseHero::lifeStealPercent, StormboundLifeSteal);
    On(Hero().OnHeal, [this] {
        // A heal reported while the hero is at full health plays nothing.
        if (HealthFraction() < 1) {
            Play(feedbackOnHeal, Hero().object);
        }
    });
}

bool StormboundUnionPassive::IsNearInterestedTower() const {
    const auto isOfInterest = [this](const Tower& tower) { return tower.Stats.towerType == interestedTowerType; };
    // `IsRegistered` comes first because the sensor is found through the hero; an unregistered
    // perk answers false without looking for one.
    return IsRegistered() && std::ranges::any_of(TowerSensor(Hero()).NearbyTowers(), isOfInterest);
}

std::string StormboundUnionPassive::GetDescription() const {
    return Format("Heals for {0:0.#%} of the damage of every attack.", StormboundLifeSteal);
}

void StormboundUnionPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("interestedTowerType", interestedTowerType)("feedbackOnHeal", feedbackOnHeal);
}

void AuraDefenseBuffPassive::Begin() {
    HeroProximity& sensor = HeroSensor(Hero());
    for (BaseHero* other : sensor.GetNearbyHeroes()) {
        // The hero sensor does not prune its list, so an entry can be null once its hero is gone.
        if (other) {
            Protect(*other);
        }
    }
    On(sensor.OnHeroEnter, [this](BaseHero& other) { Protect(other); });
    Buff().Play(vfxOnSource);
}

// Each protected hero gets a buff of its own; a bonus of 0.1 scales its defence multiplier by 1.1.
// The exit event reports whichever hero leaves, so the listener compares addresses and ends only
// the buff of that one.
void AuraDefenseBuffPassive::Protect(BaseHero& other) const {
    TimedBuff& buff = Buff(other).Scale(&BaseHero::defenseMultiplier, 1 + defenseBonus).Play(vfxOnReceiver);
    HeroSensor(Hero()).OnHeroExit.Add(buff, [&buff, &other](const BaseHero& leaver) {
        if (&leaver == &other) {
            buff.End();
        }
    });
}

std::string AuraDefenseBuffPassive::GetDescription() const {
    return Format("Other heroes nearby gain {0:0.#%} defence.", defenseBonus);
}

void AuraDefenseBuffPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("defenseBonus", defenseBonus)("vfxOnSource", vfxOnSource)("vfxOnReceiver", vfxOnReceiver);
}

void WeakStatusBuffPassiveSO::Fields(Archive& a) {
    Perk::Fields(a);
    a("weakStatusEffectSO", weakStatusEffectSO)("weakApplyChance", weakApplyChance);
}

} // namespace orsk
