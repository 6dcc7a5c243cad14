#pragma once

#include "engine/data/asset.h"

namespace orsk {

class Sprite;

/// What the main menu may know of a kind of enemy.
class EnemyProfile : public Asset {
public:
    virtual const Sprite* Icon() const = 0;
    virtual float BaseHealth() const = 0;
    virtual float BaseSpeed() const = 0;
};

} // namespace orsk
