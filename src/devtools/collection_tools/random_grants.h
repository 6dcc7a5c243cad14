#pragma once

#include "engine/scene/component.h"

namespace orsk::dev {

/// O grants a copy of a random spell, and saves.
class SpellRewardDebugHelper final : public Component {
public:
    static void GrantRandomSpellInstance();

private:
    void Created() override;
    void Update() override;
};

/// P grants a copy of a random tower, and saves.
class TowerRewardDebugHelper final : public Component {
public:
    static void GrantRandomTowerInstance();

private:
    void Created() override;
    void Update() override;
};

} // namespace orsk::dev
