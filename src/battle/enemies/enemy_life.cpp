/*
 * Tells one life of a pooled enemy from the next by pairing the body with its life number.
 * `LivesInside` builds on that: it drops ended lives on entry and finds the others by the pair.
 */
#include "battle/enemies/enemy_life.h"

#include "battle/enemies/enemy_motor.h"
#include "engine/physics/queries.h"

#include <algorithm>

namespace orsk {

EnemyLife::EnemyLife(EnemyMotor& followed) : enemy(followed), life(followed.Life()) {}

EnemyMotor* EnemyLife::Get() const { return enemy && enemy->IsInPlay(life) ? enemy.Get() : nullptr; }

bool LivesInside::Enter(EnemyMotor& enemy) {
    if (!enemy.IsInPlay()) {
        return false;
    }
    std::erase_if(lives, [](const EnemyLife& inside) { return !inside.Get(); });
    if (const EnemyLife life(enemy); std::ranges::find(lives, life) == lives.end()) {
        lives.push_back(life);
        return true;
    }
    return false;
}

bool LivesInside::Leave(EnemyMotor& enemy, const Collider& edge) {
    const auto found = std::ranges::find(lives, EnemyLife(enemy));
    if (found == lives.end() || !enemy.IsInPlay()) {
        return false;
    }
    // An enemy may have several colliders: when one leaves while another still touches the edge,
    // the life stays in.
    const Snapshot<Collider> touching = Overlap(edge.WorldShape(), Layer::Enemy);
    if (std::ranges::any_of(touching, [&enemy](const Collider& other) { return &other.object == &enemy.object; })) {
        return false;
    }
    lives.erase(found);
    return true;
}

} // namespace orsk
