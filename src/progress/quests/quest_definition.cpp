/*
 * Loads a quest from content and checks that it can be finished, pays something and can be told
 * from the others. Fields hands each member to the archive by name, and Check reports its findings
 * to the problem list.
 */
#include "progress/quests/quest_definition.h"

#include "core/resources/resource_type.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"

namespace orsk {

void QuestDefinitionSO::Fields(Archive& a) {
    // Set before the archive is read, so the asset's name stays when content gives no questID.
    questID = AssetName();
    a("questID", questID)("isFixedQuest", isFixedQuest)("scope", scope)("title", title)("description", description);
    a.Require("questType", questType)("targetAmount", targetAmount);
    a.Require("rewardType", rewardType)("rewardAmount", rewardAmount);
}

void QuestDefinitionSO::Check(Problems& problems) const {
    problems.Require(targetAmount > 0 && rewardAmount > 0, "targetAmount and rewardAmount must be above 0");
    problems.Require(questType != QuestType::UseSpell && questType != QuestType::UpgradeTower,
                     "nothing reports {0}, so the quest could never be finished", questType);
    // The quest counts itself, so 1 means that no other shares its id. GetDefinition takes the
    // first match and would never reach a second.
    problems.Require(std::ranges::count(Assets::All<QuestDefinitionSO>(), questID, &QuestDefinitionSO::questID) == 1,
                     "another quest has the id '{0}'", questID);
}

void RegisterQuestAssets(AssetTypes& types) { types.Add<QuestDefinitionSO>(); }

} // namespace orsk
