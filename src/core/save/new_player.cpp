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
    if (SpellSaveData& row = data.spells[spell.ID()]; !row.isUnlocked) {
        row = {{.isUnlocked = true}, false, 1, spell.GetInitializationStats()};
    }

    SpellInstanceData instance;
    instance.InitializeFrom(spell);
    instance.DisplayName = spell.ID() + " #1";
    instance.IsEquipped = true;
    data.equippedSpellInstanceID = instance.InstanceID;
    data.spellInstances[instance.InstanceID] = instance;
}

/// Puts the tower in the first slot that holds none of the record's towers, if there is one.
void EquipTower(PlayerSaveData& data, const std::string& instanceID, const std::string& towerID) {
    std::vector<std::string>& slots = data.equippedTowerInstanceIDs;
    const auto free =
        std::ranges::find_if(slots, [&](const std::string& id) { return !data.towerInstances.Contains(id); });
    if (free == slots.end()) {
        return;
    }
    *free = instanceID;
    if (const auto slot = static_cast<std::size_t>(free - slots.begin()); slot < data.equippedTowerIDs.size()) {
        data.equippedTowerIDs[slot] = towerID;
    }
}

void GiveTower(PlayerSaveData& data, const TowerDefinitionSO& tower) {
    if (TowerSaveData& row = data.towers[tower.ID()]; !row.isUnlocked) {
        row = {{.isUnlocked = true}, 1, true, {}};
    }

    TowerInstanceData instance;
    instance.InitializeFrom(tower);
    instance.DisplayName = tower.towerName + " #1";
    EquipTower(data, instance.InstanceID, tower.ID());
    data.towerInstances[instance.InstanceID] = instance;
}

void GiveHero(PlayerSaveData& data, const HeroInnitSO& hero) {
    HeroSaveData& row = data.heroes[hero.ID()];
    row.isUnlocked = true;
    row.CurrentLevel = Max(row.CurrentLevel, 1);
    data.equippedHeroID = hero.ID();
}

/// The key of the first copy of that definition; empty when the record has none.
template <class Instances> std::string FirstCopy(const Instances& instances, const std::string& definitionID) {
    const auto found =
        std::ranges::find_if(instances, [&](const auto& entry) { return entry.second.DefinitionID == definitionID; });
    return found == instances.end() ? std::string() : found->first;
}

bool HasInLoadout(const PlayerSaveData& data, const std::string& towerID) {
    return std::ranges::any_of(data.equippedTowerInstanceIDs, [&](const std::string& id) {
        const TowerInstanceData* copy = data.towerInstances.Find(id);
        return copy && copy->DefinitionID == towerID;
    });
}

/// A locked row for each definition that has none.
template <class Row, class Database> void AddMissingRows(OrderedMap<std::string, Row>& rows, const Database& database) {
    for (const auto& definition : database.All()) {
        rows[definition->ID()];
    }
}

/// Whether the record holds more copies of a definition than the kit gives, or any copy raised above level 1.
template <class Instances> bool OwnsBeyond(const Instances& instances, const std::vector<std::string>& given) {
    return std::ranges::any_of(instances, [&](const auto& entry) {
        const std::string& id = entry.second.DefinitionID;
        const auto copies =
            std::ranges::count_if(instances, [&](const auto& other) { return other.second.DefinitionID == id; });
        return entry.second.Level > 1 || copies > std::ranges::count(given, id);
    });
}

/// More than a new player has: a level won or opened, a player level gained, a hero other than the kit's or raised,
/// or a tower or spell owned or raised beyond the kit.
bool HasProgress(const PlayerSaveData& data, const NewPlayerKit& kit) {
    const bool openedALevel = !data.unlockedLevelIds.IsEmpty() ||
                              std::ranges::any_of(data.unlockedLevelsByDifficulty,
                                                  [](const auto& levels) { return !levels.second.IsEmpty(); });
    const bool anotherHero = std::ranges::any_of(data.heroes, [&](const auto& hero) {
        return hero.second.isUnlocked && (hero.first != kit.hero || hero.second.CurrentLevel > 1);
    });
    return data.HasAStar() || openedALevel || data.playerLevel > 1 || anotherHero ||
           OwnsBeyond(data.towerInstances, kit.towers) || OwnsBeyond(data.spellInstances, {kit.spell});
}

/// What the tutorial's lessons build and cast: each of the kit's towers in the loadout, a spell and a hero.
bool CanFollowTheLessons(const PlayerSaveData& data, const NewPlayerKit& kit, const HeroDatabaseSO& heroes) {
    return std::ranges::all_of(kit.towers, [&](const std::string& id) { return HasInLoadout(data, id); }) &&
           data.spellInstances.Contains(data.equippedSpellInstanceID) && heroes.Get(data.equippedHeroID);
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

void MetaSaveManager::MendTutorialKit(PlayerSaveData& data) const {
    // Only damage takes the kit from a player in the tutorial, whose lessons would then wait for ever on a tower that
    // cannot be built or a level that will not start. A newcomer gets back what is missing; a row that is there, even
    // at nothing, is left as it is. A record with progress is no newcomer's, whatever its flags say (an older
    // version's may have none): its collection is the player's own and is never added to, so if it cannot follow the
    // lessons, the tutorial is counted as done instead.
    if (!data.TutorialAhead()) {
        return;
    }
    const NewPlayerKit& kit = Assets::Get<SaveSettings>("SaveSettings").newPlayer;
    if (HasProgress(data, kit)) {
        if (!CanFollowTheLessons(data, kit, *heroDatabase)) {
            Log::Warning("[MetaSaveManager] The record has progress but not the new player's kit; the tutorial is "
                         "counted as done.");
            data.tutorialInGameCompleted = data.tutorialMetaCompleted = true;
        }
        return;
    }
    for (const std::string& id : kit.towers) {
        const TowerDefinitionSO* tower = towerDatabase->Get(id);
        if (!tower || HasInLoadout(data, id)) {
            continue;
        }
        if (const std::string copy = FirstCopy(data.towerInstances, id); copy.empty()) {
            GiveTower(data, *tower);
        } else {
            EquipTower(data, copy, id);
        }
    }
    if (const SpellStrategySO* spell = abilityDatabase->Get(kit.spell);
        spell && !data.spellInstances.Contains(data.equippedSpellInstanceID)) {
        if (const std::string copy = FirstCopy(data.spellInstances, spell->ID()); copy.empty()) {
            GiveSpell(data, *spell);
        } else {
            data.equippedSpellInstanceID = copy;
        }
    }
    // A level's start reads the flags, not the record's choice.
    for (auto& [id, instance] : data.spellInstances) {
        instance.IsEquipped = id == data.equippedSpellInstanceID;
    }
    if (const HeroInnitSO* hero = heroDatabase->Get(kit.hero); hero && !heroDatabase->Get(data.equippedHeroID)) {
        GiveHero(data, *hero);
    }
    for (const ResourceSaveData& given : kit.resources) {
        if (std::ranges::find(data.resources, given.resourceID, &ResourceSaveData::resourceID) ==
            data.resources.end()) {
            data.resources.push_back(given);
        }
    }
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
