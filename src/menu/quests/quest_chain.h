#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"
#include "progress/quests/quest_definition.h"
#include "widgets/tooltips/tooltip.h"

namespace orsk {

class Button;
class ItemTile;
class Label;
class ProgressBar;
class QuestChainManager;
class Widget;

/// What one stage of a chain pays.
struct StageRewardSO {
    /// The number of claimed quests that opens the stage.
    int threshold = 1;
    Ref<const ResourceTypeSO> rewardType;
    int rewardAmount = 0;

    void Fields(Archive& a);
};

/// The stages of one scope: the assets "DailyChain" and "WeeklyChain". Changing their number wipes what was claimed.
class QuestChainSO final : public Asset {
public:
    std::vector<StageRewardSO> stages;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// One stage: a stretch of the track, and the reward at its end.
class QuestChainStageUI final : public Component {
public:
    Ref<ProgressBar> fillImage;
    Ref<ItemTile> rewardIcon;
    /// Highlights the reward, and takes its taps, while it can be claimed.
    Ref<Button> claimButton;
    Ref<Widget> claimedMark;

    Vec2 tooltipOffset = TooltipBinder::Below;

    void SetupIndex(int index, QuestChainManager& manager, const StageRewardSO& reward);
    void UpdateVisual(bool isComplete, bool isClaimed);
    void OnRewardIconClicked() const;

private:
    void AnimateFill(float target);

    StageRewardSO currentReward;
    Tween filling;
};

/// The track above the quests. It pays for the number of quests claimed since their renewal, one scope at a time.
class QuestChainManager final : public Singleton<QuestChainManager> {
public:
    QuestChainManager();

    Ref<Label> progressText;
    Ref<Widget> stagesParent;

    void Innit() { SetScope(scope); }
    void SetScope(QuestScope newScope);
    void RefreshUI();
    /// Does nothing before its threshold, or a second time.
    void ClaimStageReward(int stageIndex);
    /// Locks every stage again, without saving.
    void ResetChain();

    // Of the scope that is shown.
    int GetCompletedCount() const { return CompletedCount(); }
    void SetCompletedCount(int count) { CompletedCount() = count; }
    std::vector<bool>& GetChainStageClaimed() const;
    const std::vector<StageRewardSO>& GetCurrentRewards() const;

private:
    void Enabled() override;
    void Disabled() override;
    int& CompletedCount() const;
    void InitializeStages();
    void RefreshChainUI();
    /// Changes the count or the claims, and saves.
    void AddDevCommand(const std::string& name, std::function<void()> change);

    QuestScope scope = QuestScope::Daily;
    std::vector<Ref<QuestChainStageUI>> spawnedStages;
};

QuestChainManager& AddQuestChain(Object& parent);
void RegisterQuestChainAssets(AssetTypes& types);

} // namespace orsk
