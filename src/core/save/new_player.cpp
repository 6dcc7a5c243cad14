#include "core/definitions/definition_database.h"
#include "core/save/meta_save_manager.h"
#include "core/save/migration_manager.h"
#include "core/save/save_settings.h"
#include "core/save/unique_id_generator.h"
#include "engine/time/clock.h"

namespace orsk {
namespace {

constexpr int QuestChainStages = 5;

/// Long enough ago that the shop draws new offers at once.
DateTime OverdueRefresh() { return Clock::UtcNow().AddHours(-25); }

void GiveSpell(PlayerSaveData& data, const SpellStrategySO& spell) {
    data.spells[spell.ID()] = {{.isUnlocked = true}, false, 1, spell.GetInitializationStats()};

    SpellInstanceData instance;
    instance.InitializeFrom(spell);
    instance.DisplayName = spell.ID() + " #1";
    instance.IsEquipped = true;
    data.equippedSpellInstanceID = instance.InstanceID;
    data.spellInstances[instance.InstanceID] = instance;
}

void GiveTower(PlayerSaveData& data, const TowerDefinitionSO& tower) {
    data.towers[tower.ID()] = {{.isUnlocked = true}, 1, true, {}};

    TowerInstanceData instance;
    instance.InitializeFrom(tower);
    instance.DisplayName = tower.towerName + " #1";
    if (const int slot = data.towerInstances.Count(); slot < PlayerSaveData::TowerSlots) {
        data.equippedTowerInstanceIDs[slot] = instance.InstanceID;
        data.equippedTowerIDs[slot] = tower.ID();
    }
    data.towerInstances[instance.InstanceID] = instance;
}

void GiveHero(PlayerSaveData& data, const HeroInnitSO& hero) {
    HeroSaveData& row = data.heroes[hero.ID()];
    row.isUnlocked = true;
    row.CurrentLevel = 1;
    data.equippedHeroID = hero.ID();
}

/// A locked row for each definition that has none.
template <class Row, class Database> void AddMissingRows(OrderedMap<std::string, Row>& rows, const Database& database) {
    for (const auto& definition : database.All()) {
        rows[definition->ID()];
    }
}

void RepairCounts(PlayerSaveData& data) {
    data.playerLevel = Max(data.playerLevel, 1);
    data.currentXP = Max(data.currentXP, 0);
    data.bossRushKeyCount = Max(data.bossRushKeyCount, 0);
    data.offlineCollectedGoldCount = data.offlineCollectedGoldCount > 0 ? data.offlineCollectedGoldCount : 0;
}

} // namespace

PlayerSaveData MetaSaveManager::CreateSaveData() const {
    const NewPlayerKit& kit = Assets::Get<SaveSettings>("SaveSettings").newPlayer;
    PlayerSaveData data;
    data.SaveVersion = MigrationManager::CurrentVersion;
    data.cloudUserId = UniqueIDGenerator::GenerateUserID();
    data.lastLoginTime = Clock::UtcNow();
    data.lastSeenUtc = data.lastLoginTime;
    data.hasFreeSummon = true;
    data.bossRushKeyCount = kit.bossRushKeys;
    data.bossRushKeyLastRegenUtc = Clock::UtcNow();
    data.resources = kit.resources;
    data.chestSlots.resize(Max(kit.chestSlots, 0));
    data.dailyOffers.lastRefreshUtc = OverdueRefresh();
    for (const MapDiffuculty difficulty : EnumValues<MapDiffuculty>()) {
        data.unlockedLevelsByDifficulty[difficulty] = {};
    }

    AddMissingRows(data.towers, *towerDatabase);
    AddMissingRows(data.heroes, *heroDatabase);
    if (const SpellStrategySO* spell = abilityDatabase->Get(kit.spell)) {
        GiveSpell(data, *spell);
    }
    for (const std::string& id : kit.towers) {
        if (const TowerDefinitionSO* tower = towerDatabase->Get(id)) {
            GiveTower(data, *tower);
        }
    }
    if (const HeroInnitSO* hero = heroDatabase->Get(kit.hero)) {
        GiveHero(data, *hero);
    }
    return data;
}

void MetaSaveManager::singEntries(PlayerSaveData& data) const {
    if (data.cloudUserId.empty()) {
        data.cloudUserId = UniqueIDGenerator::GenerateUserID();
    }
    RepairCounts(data);
    AddMissingRows(data.towers, *towerDatabase);
    AddMissingRows(data.heroes, *heroDatabase);
    for (const auto& spell : abilityDatabase->AllAbilities) {
        if (SpellSaveData* row = data.spells.Find(spell->ID()); row && row->BaseStats.IsEmpty()) {
            row->BaseStats = spell->GetInitializationStats();
        }
    }
    // Features index the slots without a test.
    for (std::vector<std::string>* slots : {&data.equippedTowerInstanceIDs, &data.equippedTowerIDs}) {
        slots->resize(std::max<std::size_t>(slots->size(), PlayerSaveData::TowerSlots));
    }
    if (data.dailyQuestChainStageClaimed.empty()) {
        data.dailyQuestChainStageClaimed.resize(QuestChainStages);
    }
    if (data.dailyOffers.slots.empty()) {
        data.dailyOffers.lastRefreshUtc = OverdueRefresh();
    }
}

} // namespace orsk
