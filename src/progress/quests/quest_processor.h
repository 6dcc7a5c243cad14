#pragma once

#include "core/rewards/reward_entry.h"
#include "core/save/player_save_data.h"
#include "progress/quests/quest_definition.h"

namespace orsk {

using QuestList = std::vector<QuestInstanceData>;
using QuestDefinitions = std::vector<Ref<const QuestDefinitionSO>>;

/// Keeps one set of quests: deals it, counts its progress and pays its rewards.
class IQuestProcessor {
public:
    virtual ~IQuestProcessor() = default;

    /// Renews the set if it is due. There are no quests before the tutorial is over.
    virtual void Init() = 0;
    /// Deals a new set; what was unclaimed is lost.
    virtual void RefreshQuests() = 0;
    virtual void AddProgress(QuestType type, int amount) = 0;
    virtual void ClaimQuest(std::string_view questId) = 0;
    /// Returns what it paid, for the caller to show together with the other set's.
    virtual std::vector<RewardEntry> ClaimAll() = 0;

    Event<const QuestList&> OnQuestsUpdated;
};

/// All that the daily and the weekly set have in common.
class BaseQuestProcessor : public IQuestProcessor {
public:
    static constexpr int FIXED_QUEST_COUNT = 5;
    static constexpr int RANDOM_QUEST_COUNT = 0;

    void Init() override;
    void RefreshQuests() override;
    void AddProgress(QuestType type, int amount) override;
    void ClaimQuest(std::string_view questId) override;
    std::vector<RewardEntry> ClaimAll() override;

    bool NeedRefresh() const;
    bool HasClaimableQuest() const;
    QuestSaveData& GetQuestData() const;
    const QuestDefinitionSO* GetDefinition(std::string_view questId) const;
    /// Forgets the set and its chain, as if it had never been dealt.
    void Forget();

protected:
    /// What tells the sets apart.
    struct Rules {
        QuestScope scope;
        /// When the day or week of an instant began.
        DateTime (*periodStart)(DateTime);
        QuestSaveData PlayerSaveData::* quests;
        int PlayerSaveData::* completedCount;
        std::vector<bool> PlayerSaveData::* chainStageClaimed;
        const char* claimEvent;
    };

    BaseQuestProcessor(const QuestDefinitions& definitions, Rules own) : allQuestDefinitions(definitions), rules(own) {}

private:
    QuestDefinitions OfScope(bool fixed) const;
    void AddQuestsToPlayer(const QuestDefinitions& definitions, int most) const;
    /// False when the quest is not there to be claimed.
    bool Pay(QuestInstanceData& quest, std::string_view reason, std::vector<RewardEntry>& paid) const;
    void SaveAndTell() const;

    const QuestDefinitions& allQuestDefinitions;
    Rules rules;
};

/// Renews with the UTC date.
class DailyQuestProcessor final : public BaseQuestProcessor {
public:
    explicit DailyQuestProcessor(const QuestDefinitions& definitions);
};

/// Renews on Mondays, by UTC.
class WeeklyQuestProcessor final : public BaseQuestProcessor {
public:
    explicit WeeklyQuestProcessor(const QuestDefinitions& definitions);

    static DateTime GetWeekStart(DateTime date);
};

} // namespace orsk
