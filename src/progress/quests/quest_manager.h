#pragma once

#include "engine/scene/singleton.h"
#include "progress/quests/quest_processor.h"

namespace orsk {

/// Owns the daily and the weekly quests for the whole run, and keeps their badges right.
class QuestManager final : public Survivor<QuestManager> {
public:
    QuestManager();

    Event<const QuestList&> OnDailyQuestsUpdated;
    Event<const QuestList&> OnWeeklyQuestsUpdated;

    /// Renews the sets that are due, but only the first time in a run.
    void Init();
    void ForceReinitialize();

    void AddProgress(QuestType type, int amount);
    void ClaimQuest(const std::string& questId);
    /// Both sets, shown in one pop-up.
    void ClaimAll();

    // Of the daily set.
    bool NeedRefresh() const { return dailyProcessor.NeedRefresh(); }
    void RefreshQuests() { dailyProcessor.RefreshQuests(); }

    const QuestDefinitionSO* GetDefinition(std::string_view questId) const {
        return dailyProcessor.GetDefinition(questId);
    }
    bool HasClaimableDailyQuest() const { return dailyProcessor.HasClaimableQuest(); }
    bool HasClaimableWeeklyQuest() const { return weeklyProcessor.HasClaimableQuest(); }
    void UpdateQuestNotifications() const;
    /// Has the listeners redraw both sets.
    void InvokeManually() const;

private:
    void Created() override;
    void Started() override;
    void OnSaveLoadedHandler();
    void OnDailyProcessorUpdated(const QuestList& quests) const;
    void OnWeeklyProcessorUpdated(const QuestList& quests) const;
    void AddDevCommands();

    QuestDefinitions allQuestDefinitions;
    DailyQuestProcessor dailyProcessor{allQuestDefinitions};
    WeeklyQuestProcessor weeklyProcessor{allQuestDefinitions};
    bool isInitialized = false;
};

} // namespace orsk
