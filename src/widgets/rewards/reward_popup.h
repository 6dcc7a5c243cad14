#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/scene/singleton.h"
#include "widgets/rewards/present.h"
#include "widgets/rewards/reward_display.h"

#include <optional>

namespace orsk {

class Dialog;
class ScrollList;

/// A picture and an amount, for a tile that needs nothing else.
struct IconAmount {
    Ref<const Sprite> icon;
    int amount = 0;
};

/// Shows what was just granted, one tile after another. It only shows: the caller has already paid.
class RewardPopupController final : public Singleton<RewardPopupController> {
public:
    /// The scene's pop-up, made at first use.
    static RewardPopupController& Ensure();

    /// Each tile finds its resource, for the tooltip, by its icon.
    void Show(const std::vector<IconAmount>& rewards, std::optional<Present> wrapping = {});
    /// Takes the place of whatever it was showing. A wrapping is opened first.
    void Show(RewardDisplayList rewards, std::optional<Present> wrapping = {});
    bool IsOpen() const;

private:
    Routine SpawnRewardsWithStrategy(RewardDisplayList rewards, std::optional<Present> wrapping);

    Ref<Dialog> rewardPanel;
    Ref<ScrollList> rewardContainer;
    Ref<PresentView> presentView;
    RoutineHandle spawning;
};

// Shows resource rows in the scene's pop-up.
void ShowRewards(const std::vector<RewardEntry>& rows);
void ShowRewards(const std::vector<ResolvedReward>& rows);
void ShowReward(const ResourceTypeSO& resource, int amount);

} // namespace orsk
