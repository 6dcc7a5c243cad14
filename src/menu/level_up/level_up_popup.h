#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/scene/component.h"

namespace orsk {

class Image;
class Label;
class Widget;

/// Counts the player's level up on a spinning badge, and then shows what it paid.
class LevelUpPopupUI final : public Component {
public:
    Ref<Widget> panel;
    Ref<Widget> rewardContainer;
    Ref<Label> levelText;
    Ref<Image> spinImage;
    float spinDuration = 1.2f;
    float levelBounceScale = 1.4f;
    /// Between the starts of two rewards.
    float itemDelay = 0.08f;
    float itemScaleTime = 0.35f;

    void Show(const std::vector<ResolvedReward>& entries);
    void Close();
    bool IsOpen() const;

private:
    Routine CountUp(int level);
    Routine RevealItems();

    RoutineHandle sequence;
};

LevelUpPopupUI& AddLevelUpPopup(Object& canvas);

} // namespace orsk
