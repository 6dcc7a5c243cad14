/*
 * Deals, advances and pays one set of quests, working directly on the player's record. The daily
 * and weekly classes only supply rules: scope, start of the period, members of the save and the
 * analytics event. A set is dealt when its period has changed, gains progress by quest type, and
 * is paid by Pay, which both ways of claiming share. Changes end in SaveAndTell, so listeners hear
 * of a set that is already saved.
 */
#include "progress/quests/quest_processor.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/reward_pipeline.h"
#include "core/save/meta_save_manager.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/quests/quest_event_router.h"
#include "progress/shop/shop_products.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {
namespace {

bool IsClaimable(const QuestInstanceData& quest) { return quest.isCompleted && !quest.isClaimed; }

} // namespace

void BaseQuestProcessor::Init() {
    if (!PlayerSave().tutorialMetaCompleted) {
        return;
    }
    if (NeedRefresh()) {
        RefreshQuests();
    }
    // Raised even when nothing was dealt, so that listeners get the set that came with the save.
    OnQuestsUpdated(GetQuestData().activeQuests);
}

// Forget comes first because it wipes the refresh time along with the old quests, the count and
// the chain; the new time must be written after it.
void BaseQuestProcessor::RefreshQuests() {
    Forget();
    AddQuestsToPlayer(OfScope(true), FIXED_QUEST_COUNT);
    QuestDefinitions pool = OfScope(false);
    // Only the first entries of the pool are taken, so the shuffle decides which ones. A count of
    // 0 takes none.
    Random().Shuffle(pool);
    AddQuestsToPlayer(pool, RANDOM_QUEST_COUNT);
    GetQuestData().lastRefreshTimeUtc = Clock::UtcNow();
    SaveAndTell();
}

void BaseQuestProcessor::AddProgress(QuestType type, int amount) {
    bool changed = false;
    for (QuestInstanceData& quest : GetQuestData().activeQuests) {
        const QuestDefinitionSO* definition = GetDefinition(quest.questID);
        if (definition && definition->questType == type && !quest.isCompleted) {
            // The sum stops at the limit of int and is then capped at the target. With 8 of 10
            // done, a report of 5 gives 13, is stored as 10 and completes the quest.
            quest.progress = Min(SaturatingAdd(quest.progress, amount), definition->targetAmount);
            quest.isCompleted = quest.progress == definition->targetAmount;
            changed = true;
        }
    }
    // Reports come often, and one that moves no quest costs no save.
    if (changed) {
        SaveAndTell();
    }
}

void BaseQuestProcessor::ClaimQuest(std::string_view questId) {
    QuestList& quests = GetQuestData().activeQuests;
    const auto quest = std::ranges::find(quests, questId, &QuestInstanceData::questID);
    std::vector<RewardEntry> paid;
    // An unknown id, an unfinished quest and one already claimed all end here, with no pop-up,
    // save or analytics.
    if (quest == quests.end() || !Pay(*quest, "quest_claim", paid)) {
        return;
    }
    ShowRewards(paid);
    SaveAndTell();
    AnalyticsManager::Design(rules.claimEvent);
    if (rules.scope == QuestScope::Daily) {
        // This comes back through the quest manager into AddProgress of both sets, so a quest of
        // type CompleteDailyQuest advances when a daily quest is claimed, not when it is
        // completed. It runs last, after the claim is saved.
        QuestEventRouter::OnDailyQuestCompleted();
    }
}

std::vector<RewardEntry> BaseQuestProcessor::ClaimAll() {
    std::vector<RewardEntry> paid;
    bool any = false;
    for (QuestInstanceData& quest : GetQuestData().activeQuests) {
        // The operator does not short-circuit, so Pay runs for each quest even after one has
        // succeeded.
        any |= Pay(quest, "quest_claim_all", paid);
    }
    if (any) {
        SaveAndTell();
    }
    return paid;
}

bool BaseQuestProcessor::NeedRefresh() const {
    const DateTime last = GetQuestData().lastRefreshTimeUtc;
    // Compares the starts of periods, not the time passed. A daily set dealt on Tuesday at 23:50
    // is due on Wednesday at 00:10, after 20 minutes. If the clock is set back, the set is not
    // due.
    return last.IsNever() || rules.periodStart(Clock::UtcNow()) > rules.periodStart(last);
}

bool BaseQuestProcessor::HasClaimableQuest() const {
    return std::ranges::any_of(GetQuestData().activeQuests, IsClaimable);
}

// The rules hold a pointer to member, so this is a reference into the save itself and what callers
// write lands there.
QuestSaveData& BaseQuestProcessor::GetQuestData() const { return PlayerSave().*rules.quests; }

const QuestDefinitionSO* BaseQuestProcessor::GetDefinition(std::string_view questId) const {
    const auto found = std::ranges::find(allQuestDefinitions, questId, &QuestDefinitionSO::questID);
    return found == allQuestDefinitions.end() ? nullptr : found->Get();
}

void BaseQuestProcessor::Forget() {
    GetQuestData() = {};
    PlayerSave().*rules.completedCount = 0;
    auto& claimed = PlayerSave().*rules.chainStageClaimed;
    // Clears the flags but keeps their number, so the chain has as many stages as before.
    claimed.assign(claimed.size(), false);
}

QuestDefinitions BaseQuestProcessor::OfScope(bool fixed) const {
    // Filters a copy, as the full list is shared by both processors.
    QuestDefinitions found = allQuestDefinitions;
    std::erase_if(found,
                  [&](const auto& quest) { return quest->scope != rules.scope || quest->isFixedQuest != fixed; });
    return found;
}

void BaseQuestProcessor::AddQuestsToPlayer(const QuestDefinitions& definitions, int most) const {
    for (int index = 0; index < Min(Count(definitions), most); ++index) {
        // Only the id is stored, so targets and rewards are looked up in content each time they
        // are needed.
        GetQuestData().activeQuests.emplace_back().questID = definitions[index]->questID;
    }
}

// Marks, counts and pays one quest, and adds the rows to those the caller has gathered. A quest
// whose definition is gone from content is refused. Saving is left to the caller, so that ClaimAll
// saves once for the whole set.
bool BaseQuestProcessor::Pay(QuestInstanceData& quest, std::string_view reason, std::vector<RewardEntry>& paid) const {
    const QuestDefinitionSO* definition = GetDefinition(quest.questID);
    if (!definition || !IsClaimable(quest)) {
        return false;
    }
    // Marked first: a listener of the wallet may save, and must never save the pay without the mark.
    quest.isClaimed = true;
    int& completed = PlayerSave().*rules.completedCount;
    completed = SaturatingAdd(completed, 1);
    const std::vector<RewardEntry> rows =
        RewardResolverHelper::ResolveRewards({{definition->rewardType, definition->rewardAmount}});
    EarnAll(rows, reason);
    // The resolved rows are handed on rather than the definition's reward, so the pop-up shows
    // what was really earned.
    paid.insert(paid.end(), rows.begin(), rows.end());
    return true;
}

void BaseQuestProcessor::SaveAndTell() const {
    SaveProgress();
    OnQuestsUpdated(GetQuestData().activeQuests);
}

DailyQuestProcessor::DailyQuestProcessor(const QuestDefinitions& definitions)
    : BaseQuestProcessor(definitions,
                         {QuestScope::Daily, [](DateTime instant) { return instant.Date(); },
                          &PlayerSaveData::dailyQuests, &PlayerSaveData::dailyQuestCompletedCount,
                          &PlayerSaveData::dailyQuestChainStageClaimed, "CORE:META:QUEST:DAILYCOMPLETED"}) {}

WeeklyQuestProcessor::WeeklyQuestProcessor(const QuestDefinitions& definitions)
    : BaseQuestProcessor(definitions,
                         {QuestScope::Weekly, GetWeekStart, &PlayerSaveData::weeklyQuests,
                          &PlayerSaveData::weeklyQuestCompletedCount, &PlayerSaveData::weeklyQuestChainStageClaimed,
                          "CORE:META:QUEST:WEEKLYCOMPLETED"}) {}

DateTime WeeklyQuestProcessor::GetWeekStart(DateTime date) {
    // Counts Sunday as 0: Monday gives (1 + 6) % 7 = 0 and Sunday (0 + 6) % 7 = 6, so a Sunday
    // still belongs to the week that began six days earlier.
    const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + 6) % 7;
    return date.Date().AddDays(-daysSinceMonday);
}

} // namespace orsk
