/*
 * Keeps lists of the towers and heroes inside a sphere around the hero and announces changes to
 * them. `AddProximitySensors` builds one child per sensor, whose collider touches a single layer
 * and feeds `Enter` and `Exit`. Both change the list before they raise an event, so a listener
 * that asks for the list sees the new state. Towers that vanish without an exit are caught in
 * `Update`.
 */
#include "battle/perks/proximity_sensors.h"

#include "battle/heroes/base_hero.h"
#include "battle/towers/tower.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace orsk {
namespace {

/// False when it was there already.
template <class T> bool Join(std::vector<Ref<T>>& list, T* newcomer) {
    if (std::ranges::any_of(list, [newcomer](const T* listed) { return listed == newcomer; })) {
        return false;
    }
    list.emplace_back(newcomer);
    return true;
}

/// False when it was not there.
template <class T> bool Leave(std::vector<Ref<T>>& list, const T* leaver) {
    // Passing null as the leaver removes the references whose object no longer exists.
    return std::erase_if(list, [leaver](const T* listed) { return listed == leaver; }) > 0;
}

template <class Sensor> void AddSensor(Object& hero, std::string name, float radius, Layer senses) {
    Object& child = hero.AddChild(std::move(name));
    child.layer = Layer::Sensor;
    child.Add<Sensor>(child.Add<SphereCollider>(radius).Touch(senses));
}

} // namespace

TestHeroTowerProximity::TestHeroTowerProximity(Collider& trigger) {
    trigger.OnEnter.Add(*this, &TestHeroTowerProximity::Enter);
    trigger.OnExit.Add(*this, &TestHeroTowerProximity::Exit);
}

Snapshot<Tower> TestHeroTowerProximity::NearbyTowers() const {
    Snapshot<Tower> standing;
    for (Tower* tower : towers) {
        // A doomed tower may still be listed, but it no longer counts as near.
        if (tower && !tower->IsDoomed()) {
            standing.Add(*tower);
        }
    }
    return standing;
}

void TestHeroTowerProximity::Update() {
    // A destroyed tower sends no exit; its reference turns null instead. Several lost in one frame
    // are dropped together and raise one event.
    if (Leave<Tower>(towers, nullptr)) {
        OnTowersChanged();
    }
}

void TestHeroTowerProximity::Enter(Collider& other) {
    // `Join` refuses a tower that is listed already, so a repeated enter announces nothing.
    if (Tower* tower = other.Get<Tower>(); tower && Join(towers, tower)) {
        OnEnterTower(tower->Stats.towerType, *tower);
        OnTowersChanged();
    }
}

void TestHeroTowerProximity::Exit(Collider& other) {
    if (Tower* tower = other.Get<Tower>(); tower && Leave(towers, tower)) {
        OnExitTower(tower->Stats.towerType, *tower);
        OnTowersChanged();
    }
}

HeroProximity::HeroProximity(Collider& trigger) {
    trigger.OnEnter.Add(*this, &HeroProximity::Enter);
    trigger.OnExit.Add(*this, &HeroProximity::Exit);
}

void HeroProximity::Enter(Collider& other) {
    // The sensor hangs below its own hero, and `IsWithin` keeps that hero out of the list.
    if (BaseHero* hero = other.Get<BaseHero>(); hero && !object.IsWithin(hero->object) && Join(nearbyHeroes, hero)) {
        OnHeroEnter(*hero);
    }
}

void HeroProximity::Exit(Collider& other) {
    if (BaseHero* hero = other.Get<BaseHero>(); hero && Leave(nearbyHeroes, hero)) {
        OnHeroExit(*hero);
    }
}

void AddProximitySensors(Object& hero, float radius) {
    AddSensor<TestHeroTowerProximity>(hero, "TowerSensor", radius, Layer::Tower);
    AddSensor<HeroProximity>(hero, "HeroSensor", radius, Layer::Hero);
}

} // namespace orsk
