#pragma once

#include "engine/data/asset.h"

namespace orsk {

class AssetTypes;
class ResourceTypeSO;

enum class QuestType {
    PlayLevel,
    KillEnemy,
    UseSpell,
    UpgradeTower,
    WatchAd,
    SpendEnergy,
    Summon,
    Login,
    SpendGold,
    CompleteDailyQuest
};
enum class QuestScope { Daily, Weekly };

/// A task and its reward.
class QuestDefinitionSO final : public Asset {
public:
    /// The asset's name unless content gives another. Saves hold it.
    std::string questID;
    /// Dealt at every renewal; the others are the random pool.
    bool isFixedQuest = false;
    QuestScope scope = QuestScope::Daily;
    std::string title;
    std::string description;
    QuestType questType = QuestType::PlayLevel;
    int targetAmount = 1;
    Ref<const ResourceTypeSO> rewardType;
    int rewardAmount = 10;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterQuestAssets(AssetTypes& types);

} // namespace orsk
