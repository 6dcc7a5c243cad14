#pragma once

#include "engine/scene/component.h"
#include "progress/quests/quest_processor.h"

namespace orsk {

class Label;
class ProgressBar;
class RewardGridItemUI;
class ScrollList;
class ShineController;
class Tabs;
class ToneButton;
class Widget;
struct HomeScreen;

/// A quest as its row shows it.
struct QuestViewModel {
    const QuestDefinitionSO& Definition;
    const QuestInstanceData& State;

    bool IsClaimable() const { return State.isCompleted && !State.isClaimed; }
};

/// The row of one quest.
class QuestItemUIView final : public Component {
public:
    Ref<RewardGridItemUI> reward;
    Ref<Label> titleText;
    Ref<ProgressBar> progressBar;
    Ref<ToneButton> claimButton, watchAdButton;
    Ref<Widget> claimedOverlay, redDot;
    Ref<ShineController> shineController;

    void Setup(const QuestViewModel& vm);
    void OnClaimClicked() const;
    static void OnWatchAdClicked();

private:
    std::string questID;
};

/// The quests of one scope at a time, with the time until their renewal. It always opens on the daily ones.
class QuestPanelView final : public Component {
public:
    Ref<Tabs> tabs;
    Ref<ScrollList> contentArea;
    Ref<Widget> claimAllButton;
    Ref<Label> refreshTimerText;

    /// Renews the daily quests if they are due. There are none before the tutorial is over.
    void Innit();
    void RefreshAfterSaveLoad() { RefreshCurrentScope(); }
    void RefreshCurrentScope();
    void SwitchToDailyTab() { SwitchTo(QuestScope::Daily); }
    void SwitchToWeeklyTab() { SwitchTo(QuestScope::Weekly); }
    /// Pays the claimable quests of both scopes.
    static void OnClaimAllPressed();

    static std::string RenewalCountdown(QuestScope scope, DateTime lastRefreshUtc);

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;
    void SwitchTo(QuestScope scope);
    const QuestSaveData& Quests() const;

    QuestScope currentScope = QuestScope::Daily;
};

void BuildQuests(const HomeScreen& home);

} // namespace orsk
