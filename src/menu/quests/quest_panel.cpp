/*
 * Shows the quests of one scope as a list, with a countdown to their renewal and buttons to claim
 * them. The rows are not kept up to date one by one: an update from the quest manager, or a change
 * of tab, clears the list and builds it again from the player save. Claims go to the quest manager
 * by id, and the panel does not mark them itself. Changing the scope also moves the reward chain
 * above the list, so the two show the same period.
 */
#include "menu/quests/quest_panel.h"

#include "core/resources/resource_type.h"
#include "core/save/meta_save_manager.h"
#include "engine/time/clock.h"
#include "menu/adverts/rewarded_ads.h"
#include "menu/home/home_screen.h"
#include "menu/quests/quest_chain.h"
#include "progress/badges/badges.h"
#include "progress/quests/quest_manager.h"
#include "widgets/kit.h"
#include "widgets/motion/shine.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {

namespace {

QuestItemUIView& AddQuestRow(Object& list, std::string name) {
    const Theme& theme = Theme::Get();
    Box& plate = AddPlate(list, std::move(name)).Row(theme.padding).Padding({theme.gap, 7}).Height(118);
    auto& row = plate.object.Add<QuestItemUIView>();
    row.reward = AddRewardGridItem(plate);
    // Its tick of a sure drop would read as a quest that is done.
    row.reward->tile->Sized(102).corner.SetActive(false);
    row.titleText = AddLabel(plate, "Title", {}, TextStyle::Strong).AlignLeft().Flex();
    row.watchAdButton = AddButton(plate, "WatchAd", "Watch Ad", Tone::Magic).WithIcon("advert").Height(96);
    row.watchAdButton->Does(QuestItemUIView::OnWatchAdClicked);
    row.progressBar = AddProgressBar(AddGroup(plate, "Meter").Width(560), "Progress").Height(52);
    row.progressBar->label.FontSize(theme.Of(TextStyle::Body).size);
    row.claimButton = AddButton(plate, "Claim", "Claim", Tone::Confirm).Sized(250, 96);
    row.claimButton->Does(row, &QuestItemUIView::OnClaimClicked);
    row.redDot = AddRedDot(*row.claimButton);
    row.shineController = AddShine(*row.claimButton);

    // Added last, so that it covers the whole row. The tick sits near the right edge, where the
    // faded claim button keeps its room.
    Box& done = AddBox(plate, "Claimed", {.top = theme.dim.WithAlpha(0.55f), .radius = theme.radius}).Cover();
    AddIcon(done, "Tick", "check", 92).CenteredAt(Anchor::Right, {-145, 0});
    row.claimedOverlay = done;
    return row;
}

} // namespace

void QuestItemUIView::Setup(const QuestViewModel& vm) {
    const QuestDefinitionSO& quest = vm.Definition;
    // The view model is a local of `RefreshCurrentScope` and is gone after this call, so the row
    // keeps the id for its claim button.
    questID = quest.questID;
    titleText->SetText(quest.title);
    progressBar->SetProgress(vm.State.progress, quest.targetAmount);
    reward->Setup(quest.rewardType->resourceIcon, Format("x{0}", quest.rewardAmount), -1);

    claimButton->SetInteractable(vm.IsClaimable());
    // Faded out and not deactivated, so the button still takes its width and the bars of claimed
    // and open quests stay in line.
    claimButton->SetOpacity(vm.State.isClaimed ? 0 : 1);
    redDot->SetActive(vm.IsClaimable());
    shineController->SetShineActive(vm.IsClaimable());
    claimedOverlay->SetActive(vm.State.isClaimed);
    watchAdButton->SetActive(quest.questType == QuestType::WatchAd && !vm.State.isCompleted && !vm.State.isClaimed);
}

// If the claim raises an update, the panel clears its list, this row included. Nothing here may
// use the row after the call.
void QuestItemUIView::OnClaimClicked() const { QuestManager::Instance()->ClaimQuest(questID); }

// Static, as the advert counts for quests as a target and not for the row that was pressed.
void QuestItemUIView::OnWatchAdClicked() {
    if (RewardedAdsButton* adverts = RewardedAdsButton::Instance()) {
        adverts->ShowAd(RewardedAdTarget::Quest);
    } else {
        Log::Warning("[QuestItemUIView] RewardedAdsButton.Instance is null!");
    }
}

// Does nothing until the tutorial is done. After that, quests that are due are renewed first, so
// that what follows works with the new ones.
void QuestPanelView::Innit() {
    if (!PlayerSave().tutorialMetaCompleted) {
        return;
    }
    QuestManager& quests = *QuestManager::Instance();
    if (quests.NeedRefresh()) {
        quests.RefreshQuests();
    }
    quests.InvokeManually();
    // The panel listens to the quest manager only while it is enabled, so it redraws here without
    // relying on an event.
    RefreshCurrentScope();
}

void QuestPanelView::Enabled() {
    QuestManager::Instance()->OnDailyQuestsUpdated.Add(*this, &QuestPanelView::RefreshCurrentScope);
    QuestManager::Instance()->OnWeeklyQuestsUpdated.Add(*this, &QuestPanelView::RefreshCurrentScope);
    SwitchToDailyTab();
}

// Without this, enabling the panel again would subscribe it twice and build the list twice for one
// update. The manager may already be gone on shutdown.
void QuestPanelView::Disabled() {
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->OnDailyQuestsUpdated.RemoveAll(*this);
        quests->OnWeeklyQuestsUpdated.RemoveAll(*this);
    }
}

// Reads the refresh time from the save on each update, so the countdown follows a change of tab or
// a renewal without being told.
void QuestPanelView::Update() {
    refreshTimerText->SetText(RenewalCountdown(currentScope, Quests().lastRefreshTimeUtc));
}

void QuestPanelView::SwitchTo(QuestScope scope) {
    // Set first, because `Quests` picks the list by it.
    currentScope = scope;
    // The scope's number is used as the tab's index, so `BuildQuests` must add the tabs in the
    // order of the enum. `Notify::No` keeps the selection from running the tab's own action, which
    // would switch again.
    tabs->Select(static_cast<int>(scope), Notify::No);
    RefreshCurrentScope();
    QuestChainManager::Instance()->SetScope(scope);
}

const QuestSaveData& QuestPanelView::Quests() const {
    return currentScope == QuestScope::Daily ? PlayerSave().dailyQuests : PlayerSave().weeklyQuests;
}

void QuestPanelView::RefreshCurrentScope() {
    contentArea->Clear();
    bool anyClaimable = false;
    for (const QuestInstanceData& quest : Quests().activeQuests) {
        // A saved quest whose id has no definition gets no row and does not count for the Claim
        // All button. It stays in the save.
        if (const QuestDefinitionSO* definition = QuestManager::Instance()->GetDefinition(quest.questID)) {
            const QuestViewModel vm{*definition, quest};
            AddQuestRow(contentArea->content, quest.questID).Setup(vm);
            anyClaimable |= vm.IsClaimable();
        }
    }
    claimAllButton->SetActive(anyClaimable);
}

void QuestPanelView::OnClaimAllPressed() { QuestManager::Instance()->ClaimAll(); }

// Daily quests renew at the UTC midnight after their last refresh, weekly ones seven days after
// the start of that refresh's week. Refreshed at 15:00 and seen at 22:30 the same day, daily
// quests show 01:30:00. A weekly wait of 2 days, 3 hours, 4 minutes and 5 seconds shows "2d
// 03:04:05", and in its last day drops the day part.
std::string QuestPanelView::RenewalCountdown(QuestScope scope, DateTime lastRefreshUtc) {
    const bool weekly = scope == QuestScope::Weekly;
    const DateTime renewal =
        weekly ? WeeklyQuestProcessor::GetWeekStart(lastRefreshUtc).AddDays(7) : lastRefreshUtc.Date().AddDays(1);
    const TimeSpan left = renewal - Clock::UtcNow();
    // The countdown does not renew anything itself, so it can run out before the quests change.
    // This text then stands in for a negative time.
    if (left <= TimeSpan()) {
        return "Refreshing soon...";
    }
    const std::string time = Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    return weekly && left.Days() > 0 ? Format("{0}d {1}", left.Days(), time) : time;
}

void BuildQuests(const HomeScreen& home) {
    Page& page = AddPage(*home.screens, "QuestPage", "Quests");
    auto& view = page.object.Add<QuestPanelView>();
    view.claimAllButton =
        AddButton(page.header, "ClaimAll", "Claim All", Tone::Confirm).Does(QuestPanelView::OnClaimAllPressed);
    Box& timer = AddPill(page.header, "Timer");
    AddIcon(timer, "Icon", "clock");
    view.refreshTimerText = AddLabel(timer, "Time", {}, TextStyle::Strong).AtLeast(200);

    view.tabs = AddTabs(page.header).Width(560);
    AddBadge(view.tabs->AddTab("DailyTab", "Daily").Does(view, &QuestPanelView::SwitchToDailyTab), "QuestDaily");
    AddBadge(view.tabs->AddTab("WeeklyTab", "Weekly").Does(view, &QuestPanelView::SwitchToWeeklyTab), "QuestWeekly");

    // `SwitchTo` uses the chain without a check, so the chain must be built before a tab is
    // switched.
    AddQuestChain(page.body);
    view.contentArea = AddScrollList(page.body, "QuestList", "New quests arrive after your next battle.");
    view.contentArea->content.Gap(Theme::Get().smallGap);
    AddBadge(home.quests->Does(page, &Page::Open), "Quest");
}

} // namespace orsk
