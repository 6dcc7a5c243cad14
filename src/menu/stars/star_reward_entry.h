#pragma once

#include "widgets/tooltips/tooltip.h"

namespace orsk {

class Button;
class Image;
class ItemTile;
class Label;
class ProgressBar;
class StarRewardStageSO;
class Widget;
struct StarRewardStage;

/// One milestone of a star track. A tap claims it when it is due, and explains it otherwise.
class StarRewardUIEntry final : public Component {
public:
    static constexpr float Width = 190;

    Ref<ItemTile> tile;
    /// Lit while the milestone is claimable, and half lit once it is claimed.
    Ref<Image> backgroundImage;
    /// Leads on to the next milestone.
    Ref<ProgressBar> progressBarFill;
    Ref<Label> starRequirementText;
    Ref<Widget> tickIcon;
    Ref<Widget> firstEntryHighlight;
    Ref<Button> claimButton;
    Ref<Button> iconButton;
    Vec2 tooltipOffset = TooltipBinder::Below;

    void Setup(const StarRewardStageSO& rewardTrack, int place, int earnedStars);
    void ClaimReward();
    void OnClickShowTooltip();

private:
    const StarRewardStage& Stage() const;
    void MarkClaimed() const;

    Ref<const StarRewardStageSO> track;
    int index = 0;
};

StarRewardUIEntry& AddStarRewardEntry(Object& parent, std::string name);

/// Sets the badges that say whether any milestone of any difficulty can be claimed.
void RefreshStarRewardBadges();

} // namespace orsk
