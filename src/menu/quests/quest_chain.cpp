/*
 * Pays staged rewards for the number of quests claimed, on a daily and a weekly track that share
 * one set of rows. The count and the claimed flags are in the player save and the stages in an
 * asset; one index ties a stage, its flag and its row together. `SetScope` picks the track and
 * rebuilds the rows when it changes, and the quest manager's updates then only redraw them. A tap
 * on an open stage goes to `ClaimStageReward`, which marks, pays, saves and redraws.
 */
#include "menu/quests/quest_chain.h"

#include "core/resources/resource_type.h"
#include "core/rewards/reward_pipeline.h"
#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/dev_commands.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/quests/quest_manager.h"
#include "progress/shop/shop_products.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {

namespace {

constexpr float FillSeconds = 0.45f;

QuestChainStageUI& AddStage(Object& parent, int index, int threshold) {
    const Theme& theme = Theme::Get();
    Group& row = AddRow(parent, Format("Stage_{0}", index + 1)).Gap(theme.smallGap).Flex();
    auto& stage = row.object.Add<QuestChainStageUI>();
    stage.fillImage = AddProgressBar(row, "Track", Tone::Action).Height(30);

    ItemTile& tile = AddItemTile(row, "Reward").Sized(128);
    tile.Does(stage, &QuestChainStageUI::OnRewardIconClicked);
    stage.rewardIcon = tile;
    stage.claimedMark = AddIcon(tile, "Claimed", "check", 84);

    // Lies over the tile as its child. While it is active it takes the tap as a claim; while it is
    // hidden, the tap reaches the tile and shows the tooltip.
    Button& claim = AddTapArea(tile, "Claim").Cover(-6);
    claim.paint = {.top = Color::Clear, .radius = theme.radius, .borderWidth = 7, .borderColor = theme.good};
    AddRedDot(claim);
    stage.claimButton = claim;
    // The chip overlaps the corner of the tile, so it lets taps through to what is beneath.
    AddChip(tile, "Threshold", ToText(threshold), Tone::Neutral).CenteredAt(Anchor::TopLeft, {4, -8}).PassingTaps();
    return stage;
}

} // namespace

void StageRewardSO::Fields(Archive& a) {
    a.Require("threshold", threshold).Require("rewardType", rewardType).Require("rewardAmount", rewardAmount);
}

void QuestChainSO::Fields(Archive& a) { a.Require("stages", stages); }

// A chain without stages would leave `back()` in the dev command nothing to read, and `RefreshUI`
// would take its empty row list for one not built yet.
void QuestChainSO::Check(Problems& problems) const {
    problems.Require(!stages.empty(), "a chain needs a stage");
    for (const StageRewardSO& stage : stages) {
        problems.Require(stage.threshold <= BaseQuestProcessor::FIXED_QUEST_COUNT,
                         "a threshold of {0} is more quests than are dealt", stage.threshold);
    }
}

// Earlier handlers are cleared first, so setting up the same row again does not make one tap claim
// twice. The reward is copied, for the tooltip to use later.
void QuestChainStageUI::SetupIndex(int index, QuestChainManager& manager, const StageRewardSO& reward) {
    currentReward = reward;
    rewardIcon->Set(reward.rewardType->resourceIcon, Format("x{0}", reward.rewardAmount));
    claimButton->OnClick.Clear();
    claimButton->OnClick.Add(manager, [&manager, index] { manager.ClaimStageReward(index); });
}

void QuestChainStageUI::OnRewardIconClicked() const {
    TooltipBinder::Ensure().Show(*currentReward.rewardType, *rewardIcon, tooltipOffset);
}

// A stage is in one of three states: locked, open to claim, or claimed. The claimed one keeps its
// full bar, but its icon fades behind the check mark.
void QuestChainStageUI::UpdateVisual(bool isComplete, bool isClaimed) {
    AnimateFill(isComplete ? 1 : 0);
    claimButton->SetActive(isComplete && !isClaimed);
    claimedMark->SetActive(isClaimed);
    rewardIcon->icon.SetAlpha(isClaimed ? 0.35f : 1);
}

// Kills the running tween, as two would both write the bar, and starts from the value now shown,
// so an interrupted fill goes on without a jump.
void QuestChainStageUI::AnimateFill(float target) {
    filling.Kill();
    filling = Tween::Between(*this, fillImage->Value(), target, FillSeconds,
                             [this](float share) { fillImage->SetValue(share); })
                  .Eased(Ease::Linear)
                  .RealTime();
}

QuestChainManager::QuestChainManager() {
    AddDevCommand("Debug_AddQuestCompletion", [this] {
        const int before = CompletedCount()++;
        Log::Info("[QuestChainManager] DEBUG: {0} quest completed count: {1} → {2}", scope, before,
                  GetCompletedCount());
    });
    // Takes the last threshold for the highest: with 1, 3 and 5 the count becomes 5, which opens
    // all three stages.
    AddDevCommand("Debug_CompleteAllStages", [this] {
        SetCompletedCount(GetCurrentRewards().back().threshold);
        Log::Info("[QuestChainManager] DEBUG: {0} quest completed count set to max: {1}", scope, GetCompletedCount());
    });
    AddDevCommand("Debug_ResetChainProgress", [this] {
        ResetChain();
        Log::Info("[QuestChainManager] DEBUG: {0} chain progress reset!", scope);
    });
}

// Wraps the change so that a command only has to alter the data. Redrawing and saving follow here,
// which is also what saves a `ResetChain` run as a command.
void QuestChainManager::AddDevCommand(const std::string& name, std::function<void()> change) {
    DevCommands::Add(*this, "QuestChain/" + name, [this, change = std::move(change)] {
        change();
        RefreshUI();
        SaveProgress();
    });
}

// The quest manager must exist by now. Both events lead to the same redraw, which reads just the
// scope that is shown, so news of the other one changes nothing on screen.
void QuestChainManager::Enabled() {
    QuestManager::Instance()->OnDailyQuestsUpdated.Add(*this, &QuestChainManager::RefreshChainUI);
    QuestManager::Instance()->OnWeeklyQuestsUpdated.Add(*this, &QuestChainManager::RefreshChainUI);
}

void QuestChainManager::Disabled() {
    // On shutdown the quest manager may be gone before this object, hence the check that `Enabled`
    // does without.
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->OnDailyQuestsUpdated.RemoveAll(*this);
        quests->OnWeeklyQuestsUpdated.RemoveAll(*this);
    }
}

// Hands out a reference into the player save, so `++` or an assignment through it changes the save
// directly. It is not written out until `SaveProgress`.
int& QuestChainManager::CompletedCount() const {
    return scope == QuestScope::Daily ? PlayerSave().dailyQuestCompletedCount : PlayerSave().weeklyQuestCompletedCount;
}

std::vector<bool>& QuestChainManager::GetChainStageClaimed() const {
    PlayerSaveData& save = PlayerSave();
    return scope == QuestScope::Daily ? save.dailyQuestChainStageClaimed : save.weeklyQuestChainStageClaimed;
}

const std::vector<StageRewardSO>& QuestChainManager::GetCurrentRewards() const {
    // The scope is formatted by its name, so `Daily` gives "DailyChain". These names must match
    // the ones in `RegisterQuestChainAssets`.
    return Assets::Get<QuestChainSO>(Format("{0}Chain", scope)).stages;
}

void QuestChainManager::SetScope(QuestScope newScope) {
    // `exchange` returns the old scope, so the rows are rebuilt only on a real change. `Innit`
    // passes the current scope; its first rows come from `RefreshUI`, which finds the list empty.
    if (std::exchange(scope, newScope) != newScope) {
        InitializeStages();
    }
    RefreshUI();
}

void QuestChainManager::InitializeStages() {
    stagesParent->object.DestroyChildren();
    spawnedStages.clear();
    const std::size_t stages = GetCurrentRewards().size();
    // Flags are matched to stages by index alone, so a different length makes the old ones
    // meaningless. Two flags for five stages become five unclaimed ones, and an empty list in a
    // new save is filled the same way. `RefreshChainUI` relies on the equal lengths.
    if (GetChainStageClaimed().size() != stages) {
        GetChainStageClaimed().assign(stages, false);
    }
    for (int index = 0; index < Count(GetCurrentRewards()); ++index) {
        const StageRewardSO& reward = GetCurrentRewards()[index];
        spawnedStages.emplace_back(AddStage(*stagesParent, index, reward.threshold))->SetupIndex(index, *this, reward);
    }
}

void QuestChainManager::RefreshUI() {
    if (spawnedStages.empty()) {
        InitializeStages();
    }
    RefreshChainUI();
}

void QuestChainManager::RefreshChainUI() {
    progressText->SetText(ToText(GetCompletedCount()));
    for (int index = 0; index < Count(spawnedStages); ++index) {
        spawnedStages[index]->UpdateVisual(GetCompletedCount() >= GetCurrentRewards()[index].threshold,
                                           GetChainStageClaimed()[index]);
    }
}

void QuestChainManager::ClaimStageReward(int stageIndex) {
    const StageRewardSO& stage = GetCurrentRewards()[stageIndex];
    // Checked again here although the button is hidden in both cases, so a stray call cannot pay.
    // The index itself is not checked and must be that of a stage.
    if (GetChainStageClaimed()[stageIndex] || GetCompletedCount() < stage.threshold) {
        return;
    }
    // Marked before the payout, so a claim that arrives while the reward is being handed out is
    // turned away.
    GetChainStageClaimed()[stageIndex] = true;
    const std::vector<RewardEntry> rows =
        RewardResolverHelper::ResolveRewards({{stage.rewardType, stage.rewardAmount}});
    // The same resolved rows are credited and then shown, so the pop-up matches what was paid. The
    // save comes between, and does not wait for the pop-up.
    EarnAll(rows, "quest_chain_claim");
    SaveProgress();
    ShowRewards(rows);
    AnalyticsManager::Design(scope == QuestScope::Daily ? "CORE:META:QUEST:DAILYCHAINCLAIMED"
                                                        : "CORE:META:QUEST:WEEKLYCHAINCLAIMED");
    RefreshUI();
}

void QuestChainManager::ResetChain() {
    SetCompletedCount(0);
    // Keeps the length and clears the values, so the rows can still index the flags in the redraw
    // below.
    GetChainStageClaimed().assign(GetChainStageClaimed().size(), false);
    RefreshUI();
}

// Builds the frame without stages. They appear with the first `SetScope` or `RefreshUI`, which
// need the label and the parent set here.
QuestChainManager& AddQuestChain(Object& parent) {
    const Theme& theme = Theme::Get();
    Box& plate = AddPlate(parent, "Chain").Row(theme.smallGap).FillWidth().Padding({theme.largeGap, theme.gap});
    auto& chain = plate.object.Add<QuestChainManager>();
    Group& medal = AddGroup(plate, "Medal").Sized(128);
    AddHalo(medal, theme.trim).Cover(-30);
    AddImage(medal, "Plaque", "level_up_badge").Cover();
    chain.progressText = AddLabel(medal, "Count", {}, TextStyle::Title);
    chain.stagesParent = AddRow(plate, "Stages").Gap(theme.smallGap).Flex();
    return chain;
}

void RegisterQuestChainAssets(AssetTypes& types) {
    types.Add<QuestChainSO>();
    types.Require<QuestChainSO>("DailyChain");
    types.Require<QuestChainSO>("WeeklyChain");
}

} // namespace orsk
