#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/scene/component.h"

namespace orsk {

class Image;
class Label;
class Ribbon;
class ScrollList;
class Widget;

/// The face of the end panel: a crest, the stars, the wave reached and the rewards, all moving in real time.
class EndGameView final : public Component {
public:
    Ref<Widget> backdrop;
    Ref<Widget> panelRect;
    Ref<Widget> halo;
    Ref<Widget> victoryBanner;
    Ref<Ribbon> ribbon;
    Ref<Widget> starRow;
    Ref<Widget> defeatCrest;
    std::vector<Ref<Image>> filledStarObjects;
    Ref<Label> waveText;
    Ref<ScrollList> rewardList;
    /// For the way out.
    Ref<Widget> footer;

    float panelAnimDuration = 0.6f;
    float titleAnimDuration = 0.5f;
    float starAnimDelay = 0.15f;
    float rewardAnimDuration = 0.3f;

    void PlayEndGameSequence(bool isVictory, std::vector<RewardEntry> rewards, int earnedStars);
    /// Makes the listed rewards pop once more, one after another.
    void AnimateRewards();

private:
    void Dress(bool isVictory, int rewardCount);
    Routine Unveil(std::vector<RewardEntry> rewards, int earnedStars);
    void AnimateStars(int earnedStars);
    Routine CoSpawnRewardsSequentially(std::vector<RewardEntry> rewards);
};

/// It starts hidden.
EndGameView& AddEndGameView(Object& canvas);

} // namespace orsk
