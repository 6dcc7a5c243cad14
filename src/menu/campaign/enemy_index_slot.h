#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Image;
class Label;
class ProgressBar;
class Sprite;

/// One kind of enemy's share of a level.
class EnemyIndexSlotUI final : public Component {
public:
    Ref<Image> enemyIcon;
    Ref<ProgressBar> fillBar;
    Ref<Label> percentText;

    void Setup(const Sprite& icon, float percentage) const;
};

EnemyIndexSlotUI& AddEnemyIndexSlot(Object& parent, std::string name);

} // namespace orsk
