/*
 * Ties the daily and weekly processors to the save, the reports of progress, the badges and the
 * screens. Setup waits until the save is loaded, as the processors read and write the player's
 * record directly. Progress goes to both processors; when either changes its set, its event comes
 * back here, is passed on to the listeners and sets the badges anew.
 */
#include "progress/quests/quest_manager.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/dev_commands.h"
#include "engine/time/clock.h"
#include "progress/badges/badges.h"
#include "progress/quests/quest_event_router.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {
namespace {

// Saves the emptied set before Init, because Init returns early while the meta tutorial is
// unfinished and would then save nothing.
void Redeal(BaseQuestProcessor& processor) {
    processor.Forget();
    SaveProgress();
    processor.Init();
}

void LogStatus(const BaseQuestProcessor& processor) {
    for (const QuestInstanceData& quest : processor.GetQuestData().activeQuests) {
        Log::Info("[QuestManager] {0}: {1} | Completed: {2} | Claimed: {3}", quest.questID, quest.progress,
                  quest.isCompleted, quest.isClaimed);
    }
}

} // namespace

// The processors are already built when this body runs, but they hold a reference to the list and
// so see what is added here.
QuestManager::QuestManager() {
    for (const QuestDefinitionSO& definition : Assets::All<QuestDefinitionSO>()) {
        allQuestDefinitions.emplace_back(definition);
    }
}

void QuestManager::Created() {
    dailyProcessor.OnQuestsUpdated.Add(*this, &QuestManager::OnDailyProcessorUpdated);
    weeklyProcessor.OnQuestsUpdated.Add(*this, &QuestManager::OnWeeklyProcessorUpdated);
    ResourceManager::OnGoldSpent.Add(*this, QuestEventRouter::OnGoldSpent);
    MetaSaveManager::OnDailyLogin.Add(*this, QuestEventRouter::OnLogin);
    AddDevCommands();
}

void QuestManager::Started() {
    if (MetaSaveManager::Instance()->gameInitialized) {
        Init();
    } else {
        MetaSaveManager::Instance()->OnSaveLoaded.Add(*this, &QuestManager::OnSaveLoadedHandler);
    }
}

// One load is enough, so the handler unsubscribes once it has run.
void QuestManager::OnSaveLoadedHandler() {
    Init();
    MetaSaveManager::Instance()->OnSaveLoaded.RemoveAll(*this);
}

void QuestManager::Init() {
    // The flag is set even if the processors return early for an unfinished tutorial. A later Init
    // then only sets the badges, and ForceReinitialize is needed to have the processors try again.
    if (!std::exchange(isInitialized, true)) {
        dailyProcessor.Init();
        weeklyProcessor.Init();
    }
    // Outside the guard, since a processor that returns early raises no event that would set the
    // badges.
    UpdateQuestNotifications();
}

void QuestManager::ForceReinitialize() {
    isInitialized = false;
    Init();
}

void QuestManager::AddProgress(QuestType type, int amount) {
    dailyProcessor.AddProgress(type, amount);
    weeklyProcessor.AddProgress(type, amount);
}

// An id that is not in the daily set goes to the weekly processor, which ignores one it does not
// hold.
void QuestManager::ClaimQuest(const std::string& questId) {
    if (std::ranges::count(PlayerSave().dailyQuests.activeQuests, questId, &QuestInstanceData::questID) > 0) {
        dailyProcessor.ClaimQuest(questId);
    } else {
        weeklyProcessor.ClaimQuest(questId);
    }
}

// Each processor saves its own claims and returns the rows it paid. Joining them gives one pop-up,
// and none when nothing was paid.
void QuestManager::ClaimAll() {
    std::vector<RewardEntry> paid = dailyProcessor.ClaimAll();
    std::ranges::copy(weeklyProcessor.ClaimAll(), std::back_inserter(paid));
    if (!paid.empty()) {
        ShowRewards(paid);
    }
}

void QuestManager::UpdateQuestNotifications() const {
    MetaNotificationManager::SetFlag("Quest", HasClaimableDailyQuest() || HasClaimableWeeklyQuest());
    MetaNotificationManager::SetFlag("QuestDaily", HasClaimableDailyQuest());
    MetaNotificationManager::SetFlag("QuestWeekly", HasClaimableWeeklyQuest());
}

// Raises the events with the sets as they stand; nothing is renewed or saved, and the badges are
// left alone.
void QuestManager::InvokeManually() const {
    OnDailyQuestsUpdated(PlayerSave().dailyQuests.activeQuests);
    OnWeeklyQuestsUpdated(PlayerSave().weeklyQuests.activeQuests);
}

void QuestManager::OnDailyProcessorUpdated(const QuestList& quests) const {
    OnDailyQuestsUpdated(quests);
    UpdateQuestNotifications();
}

void QuestManager::OnWeeklyProcessorUpdated(const QuestList& quests) const {
    OnWeeklyQuestsUpdated(quests);
    UpdateQuestNotifications();
}

void QuestManager::AddDevCommands() {
    const auto resetAll = [this] {
        Redeal(dailyProcessor);
        Redeal(weeklyProcessor);
    };
    DevCommands::Add(*this, "Quests/Debug_ResetDailyQuests", [this] { Redeal(dailyProcessor); });
    DevCommands::Add(*this, "Quests/Debug_ResetWeeklyQuests", [this] { Redeal(weeklyProcessor); });
    DevCommands::Add(*this, "Quests/Debug_LogQuestStatus", [this] {
        LogStatus(dailyProcessor);
        LogStatus(weeklyProcessor);
    });
    DevCommands::Add(*this, "Quests/Debug_ResetAllQuests", resetAll);
    DevCommands::Add(*this, "Quests/Debug_ResetAllQuestsAndLoginTime", [resetAll] {
        resetAll();
        // Puts the last login a day back, on top of the reset of both sets.
        PlayerSave().lastLoginTime = Clock::UtcNow().AddDays(-1);
        SaveProgress();
    });
}

} // namespace orsk
