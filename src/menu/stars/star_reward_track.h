#pragma once

#include "core/definitions/difficulty.h"
#include "engine/scene/singleton.h"

namespace orsk {

class AssetTypes;
class Label;
class ScrollList;
class StarRewardStageSO;
struct HomeScreen;

/// The milestones that one difficulty's stars earn, in a strip.
class StarRewardPanelUIController final : public Singleton<StarRewardPanelUIController> {
public:
    std::vector<Ref<const StarRewardStageSO>> rewardDefs;
    Ref<ScrollList> contentRoot;
    Ref<Label> earnedText;

    /// Shows the Normal track, and sets the badges.
    void Innit();
    void Populate(MapDiffuculty difficulty);
    /// Shows the track of the selected difficulty.
    void RefreshUI();
    void Clear();

private:
    void Enabled() override { ScrollToFirstUnclaimed(); }
    void ScrollToFirstUnclaimed();

    Ref<Object> firstUnclaimed;
};

/// The strip along the foot of the campaign map.
void BuildStarRewardTrack(const HomeScreen& home);

void RegisterStarRewardRules(AssetTypes& types);

} // namespace orsk
