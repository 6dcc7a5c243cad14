#pragma once

#include "battle/enemies/enemy_motor.h"

namespace orsk {

/// What a shot flies at. It is lost when it is hidden or destroyed, and an enemy also when its life ends.
class Quarry {
public:
    Quarry() = default;
    explicit Quarry(Object& chosen);

    /// Null once it is lost.
    Object* Get() const;

private:
    Ref<Object> target;
    std::optional<EnemyLife> enemy;
};

} // namespace orsk
