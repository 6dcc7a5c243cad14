#pragma once

#include "engine/base/ref.h"

#include <compare>
#include <utility>
#include <vector>

namespace orsk {

class Collider;
class EnemyMotor;

/// Follows an enemy for one life: it reads as empty once that has ended, even if the pool has sent the body out again.
class EnemyLife {
public:
    EnemyLife() = default;
    explicit EnemyLife(EnemyMotor& followed);

    EnemyMotor* Get() const;
    /// The same body in the same life. Like the order below, it goes by where the body is, so that the two agree
    /// whether or not the body is still there.
    bool operator==(const EnemyLife& other) const {
        return enemy.Address() == other.enemy.Address() && life == other.life;
    }
    /// Orders by body, then by life, without reading either enemy: for look-ups in a sorted list, never for the order
    /// in which enemies are acted on, which would then follow their addresses.
    auto operator<=>(const EnemyLife& other) const {
        if (const auto order = std::compare_three_way()(enemy.Address(), other.enemy.Address()); order != 0) {
            return order;
        }
        return std::compare_three_way()(life, other.life);
    }

private:
    Ref<EnemyMotor> enemy;
    int life = 0;
};

/// The lives that have come into an area, a field or a gate: each once, however many colliders its enemy has, and
/// only until it ends, as an enemy that dies inside gives no exit and its body comes back elsewhere.
class LivesInside {
public:
    /// Lets in the life that an enemy in play is living. False when it is in already.
    bool Enter(EnemyMotor& enemy);
    /// Lets it out once no collider on the enemy's object touches `edge` any more. False while one does, when it was
    /// not in, or when its life has ended, which lets it out already.
    bool Leave(EnemyMotor& enemy, const Collider& edge);
    /// Lets every life out, and gives them, for what was done to them to be undone; those that have ended read as
    /// empty.
    std::vector<EnemyLife> TakeAll() { return std::exchange(lives, {}); }
    /// Lets every life out, for an area that has nothing to undo.
    void Clear() { lives.clear(); }

private:
    std::vector<EnemyLife> lives;
};

} // namespace orsk
