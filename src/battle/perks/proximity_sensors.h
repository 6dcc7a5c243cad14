#pragma once

#include "core/stats/tower_stats.h"
#include "engine/scene/component.h"

namespace orsk {

class BaseHero;
class Collider;
class Tower;

/// Reports the towers that come near the hero, and leave it.
class TestHeroTowerProximity final : public Component {
public:
    explicit TestHeroTowerProximity(Collider& trigger);

    Event<TowerType, Tower&> OnEnterTower;
    Event<TowerType, Tower&> OnExitTower;
    /// A tower has entered, has left, or has been pulled down, which is no exit.
    Event<> OnTowersChanged;

    Snapshot<Tower> NearbyTowers() const;

private:
    void Update() override;
    void Enter(Collider& other);
    void Exit(Collider& other);

    std::vector<Ref<Tower>> towers;
};

/// Reports the other heroes that come near the hero, and leave it.
class HeroProximity final : public Component {
public:
    explicit HeroProximity(Collider& trigger);

    Event<BaseHero&> OnHeroEnter;
    Event<BaseHero&> OnHeroExit;

    const std::vector<Ref<BaseHero>>& GetNearbyHeroes() const { return nearbyHeroes; }

private:
    void Enter(Collider& other);
    void Exit(Collider& other);

    std::vector<Ref<BaseHero>> nearbyHeroes;
};

/// Gives the hero both sensors, each on a child of its own.
void AddProximitySensors(Object& hero, float radius);

} // namespace orsk
