/*
 * Holds the steps that reshape an older record, each working in place on what the one before it
 * left. They move dates and counters out of the preferences, share out universal blueprints, reset
 * quests, open offer slots, turn unlocked spells and towers into instances, and sort level unlocks
 * by difficulty. A record that lost its version goes through all of them again, so the steps that
 * add instances or fill in values first look at what the record already holds.
 */
#include "core/definitions/definition_database.h"
#include "core/save/migration_manager.h"
#include "engine/math/scalar.h"
#include "engine/time/clock.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk {
namespace {

constexpr int StarsForWellTower = 18;
constexpr std::size_t FreeDailyOfferSlots = 4;

/// Earlier builds wrote dates in the form of the device's region.
DateTime ParseOldDate(const std::string& text) {
    // The suffix is cut off and the rest is read as a 24-hour time, then moved by half a day where
    // needed. 3 PM reads as 3 and gains 12 hours, 12 PM stays at 12, and 12 AM reads as 12 and
    // loses 12 hours to become 0.
    if (const bool afternoon = text.ends_with(" PM"); afternoon || text.ends_with(" AM")) {
        const DateTime read = ParseOldDate(text.substr(0, text.size() - 3));
        const int halfDays = (afternoon ? 1 : 0) - (read.Hour() >= 12 ? 1 : 0);
        return read.IsNever() ? read : read.AddHours(12 * halfDays);
    }
    std::optional<DateTime> date = DateTime::Parse(text);
    // The first form that fits wins. Dots mean that the day comes first and slashes that the month
    // does, so with these patterns 3.4.2020 is in April and 3/4/2020 in March. Text that fits none
    // gives `Never`.
    for (const char* pattern : {"d.M.yyyy H:mm:ss", "d.M.yyyy", "M/d/yyyy H:mm:ss", "M/d/yyyy"}) {
        date = date ? date : DateTime::Parse(text, pattern);
    }
    return date.value_or(DateTime::Never());
}

void AddToRow(std::vector<ResourceSaveData>& rows, const std::string& id, int amount) {
    if (const auto row = std::ranges::find(rows, id, &ResourceSaveData::resourceID); row != rows.end()) {
        row->amount = SaturatingAdd(row->amount, amount);
    } else {
        rows.push_back({id, amount});
    }
}

/// Shares a universal blueprint out as scrolls of what is unlocked. The first gets the remainder.
template <class Row>
void SplitUniversalResource(PlayerSaveData& data, std::string_view universalID,
                            const OrderedMap<std::string, Row>& rows, EntityType type) {
    const auto universal = std::ranges::find(data.resources, universalID, &ResourceSaveData::resourceID);
    const int owners = Saturate(std::ranges::count_if(rows, [](const auto& entry) { return entry.second.isUnlocked; }));
    // With nothing unlocked there is no one to share with, so the universal row stays in the
    // record.
    if (universal == data.resources.end() || universal->amount <= 0 || owners == 0) {
        return;
    }
    // Ten blueprints for three owners give a share of 3 and a remainder of 1, handed out as 4, 3
    // and 3.
    const int share = universal->amount / owners;
    int remainder = universal->amount % owners;
    // The row goes before the scrolls are added, because `AddToRow` may grow the vector and leave
    // the iterator dangling. Both amounts have been taken from it by then.
    data.resources.erase(universal);
    for (const auto& [id, row] : rows) {
        if (row.isUnlocked) {
            AddToRow(data.resources, ScrollResourceID(id, type), share + std::exchange(remainder, 0));
        }
    }
}

void ApplyWellTowerRetroactiveReward(PlayerSaveData& data) {
    int stars = 0;
    for (const auto& [level, byDifficulty] : data.levelStars) {
        // Stars won on Normal are the ones that count here; a level without any adds none.
        stars = SaturatingAdd(stars, byDifficulty.ValueOr(MapDiffuculty::Normal));
    }
    if (stars < StarsForWellTower) {
        return;
    }
    // The lookup creates the row when the record has none. Once unlocked, the tower also gets its
    // instance in the step from 1.6 to 1.7.
    if (TowerSaveData& row = data.towers["WellTower"]; !row.isUnlocked) {
        row.isUnlocked = true;
        row.level = Max(row.level, 1);
    }
}

void ResetQuests(QuestSaveData& quests, int& completedCount, std::vector<bool>& stagesClaimed) {
    quests = {};
    completedCount = 0;
    // The list keeps its length, with every stage unclaimed.
    stagesClaimed.assign(stagesClaimed.size(), false);
}

/// A record that has been through the step has an instance of the definition already. So has one that runs the steps
/// again, as one whose version was lost does.
template <class Instance>
bool HasInstanceOf(const OrderedMap<std::string, Instance>& instances, std::string_view definitionID) {
    return std::ranges::any_of(instances, [&](const auto& entry) { return entry.second.DefinitionID == definitionID; });
}

template <class Instance, class Row>
const std::string& AddInstance(OrderedMap<std::string, Instance>& instances, const std::string& definitionID,
                               const Row& row, StatMap stats) {
    const std::string id = InstanceIDGenerator::Generate(definitionID);
    Instance& instance = instances[id];
    instance.InstanceID = id;
    instance.DefinitionID = definitionID;
    instance.Level = row.level;
    instance.IsUnlocked = row.isUnlocked;
    instance.IsEquipped = row.isEquipped;
    instance.BaseStats = std::move(stats);
    instance.DisplayName = definitionID + " #1";
    instance.AcquiredDate = Clock::UtcNow();
    // The reference is to the ID stored inside the map's entry, not to the local string, so it
    // outlives this call.
    return instance.InstanceID;
}

StatMap StartingStats(const TowerDefinitionSO& tower) {
    StatMap stats = tower.GetInitializationStats();
    // A definition without initialization stats falls back on its base stats. Critical chance is
    // added just when it is above 0.
    if (stats.IsEmpty()) {
        const TowerStats& base = tower.baseStats;
        stats = {{StatType::Damage, base.Damage}, {StatType::FireRate, base.FireRate}, {StatType::Range, base.Range}};
        if (base.critChance > 0) {
            stats[StatType::CritChance] = base.critChance;
        }
    }
    return stats;
}

/// The slot that the tower had in the older loadout, or else the first empty one when it was equipped.
std::string* SlotFor(PlayerSaveData& data, const std::string& towerID, bool wasEquipped) {
    std::vector<std::string>& slots = data.equippedTowerInstanceIDs;
    const auto indexOf = [](const std::vector<std::string>& ids, std::string_view id) -> std::size_t {
        return std::ranges::find(ids, id) - ids.begin();
    };
    // The position in the older loadout decides, whatever the equipped flag says: the second tower
    // there gets the second slot. The size of the list stands for "not found", so a tower that is
    // in no loadout and not equipped, or that finds no empty slot, ends with null.
    std::size_t index = indexOf(data.equippedTowerIDs, towerID);
    if (index == data.equippedTowerIDs.size()) {
        index = wasEquipped ? indexOf(slots, "") : slots.size();
    }
    return index < slots.size() ? &slots[index] : nullptr;
}

} // namespace

void MigrationManager::Migrate_1_1_To_1_2(PlayerSaveData& data) {
    const Preferences& preferences = Services().Prefs();
    // A value that the record already has wins over the preference, with `Never` and 0 counting as
    // unset. The key is noted for deletion in either case.
    const auto moveDate = [&](std::string_view key, DateTime& date) {
        date = date.IsNever() ? ParseOldDate(preferences.GetString(key)) : date;
        movedPreferences.push_back(key);
    };
    const auto moveNumber = [&](std::string_view key, int& number) {
        number = number == 0 ? preferences.GetInt(key) : number;
        movedPreferences.push_back(key);
    };
    moveDate("LastRewardDate", data.dailyRewardLastClaimDate);
    moveDate("DailyRewardStartDate", data.dailyRewardStartDate);
    moveNumber("DR_ClaimMask", data.dailyRewardClaimMask);
    moveNumber("DR_CycleIndex", data.dailyRewardCycleIndex);
}

void MigrationManager::Migrate_1_2_To_1_3(PlayerSaveData& data) {
    // The split comes before the Well Tower reward, so a tower unlocked by that reward does not
    // take a share.
    SplitUniversalResource(data, "UniversalTower_Common_BP", data.towers, EntityType::Tower);
    SplitUniversalResource(data, "UniversalSpell_Common_BP", data.spells, EntityType::Spell);
    ApplyWellTowerRetroactiveReward(data);
}

void MigrationManager::Migrate_1_3_To_1_4(PlayerSaveData& data) {
    ResetQuests(data.dailyQuests, data.dailyQuestCompletedCount, data.dailyQuestChainStageClaimed);
    ResetQuests(data.weeklyQuests, data.weeklyQuestCompletedCount, data.weeklyQuestChainStageClaimed);
}

void MigrationManager::Migrate_1_4_To_1_5(PlayerSaveData& data) {
    std::vector<DailyOfferSlotData>& slots = data.dailyOffers.slots;
    // The smaller of the two counts is the limit: a record with two slots has both opened, and one
    // with six has the first four.
    for (std::size_t index = 0; index < std::min(slots.size(), FreeDailyOfferSlots); ++index) {
        slots[index].isUnlocked = true;
    }
}

void MigrationManager::Migrate_1_5_To_1_6(PlayerSaveData& data) {
    // The record's own instance keeps its slot.
    const bool slotHeld = data.spellInstances.Contains(data.equippedSpellInstanceID);
    for (const auto& [id, row] : data.spells) {
        if (!row.isUnlocked || HasInstanceOf(data.spellInstances, id)) {
            continue;
        }
        // With no stats at all, the first upgrade would start the damage from 0.
        const SpellStrategySO* spell = row.BaseStats.IsEmpty() ? _abilityDB.Get(id) : nullptr;
        const std::string& instanceID =
            AddInstance(data.spellInstances, id, row, spell ? spell->GetInitializationStats() : row.BaseStats);
        // If several rows are marked as equipped, the last one in the map's order takes the slot.
        if (row.isEquipped && !slotHeld) {
            data.equippedSpellInstanceID = instanceID;
        }
    }
}

void MigrationManager::Migrate_1_6_To_1_7(PlayerSaveData& data) {
    // The record's own instances keep their slots.
    const OrderedMap<std::string, TowerInstanceData> own = data.towerInstances;
    for (const auto& [id, row] : data.towers) {
        if (!row.isUnlocked || HasInstanceOf(data.towerInstances, id)) {
            continue;
        }
        // The definition supplies the starting stats, so a tower that the database lacks gets no
        // instance. Its row stays in the record.
        const TowerDefinitionSO* tower = _towerDB.Get(id);
        if (!tower) {
            Log::Warning("[Migration 1.6→1.7] Tower definition '{0}' not found in database, skipping migration", id);
            continue;
        }
        const std::string& instanceID = AddInstance(data.towerInstances, id, row, StartingStats(*tower));
        // The slot is tested against the copy taken before the loop, not the growing map. An ID in
        // it that names none of the record's earlier instances does not hold the slot and is
        // replaced.
        if (std::string* slot = SlotFor(data, id, row.isEquipped); slot && !own.Contains(*slot)) {
            *slot = instanceID;
        }
    }
}

void MigrationManager::Migrate_1_7_To_1_8(PlayerSaveData& data) {
    OrderedMap<MapDiffuculty, IdSet>& unlocked = data.unlockedLevelsByDifficulty;
    for (const MapDiffuculty difficulty : EnumValues<MapDiffuculty>()) {
        // The lookup gives every difficulty a set, even an empty one. A level goes into the set of
        // each difficulty on which it has at least one star.
        IdSet& levels = unlocked[difficulty];
        for (const auto& [level, stars] : data.levelStars) {
            if (!level.empty() && stars.ValueOr(difficulty) >= 1) {
                levels.Add(level);
            }
        }
    }
    // The older list knew no difficulty, so its levels open on Normal alone.
    for (const std::string& level : data.unlockedLevelIds) {
        if (!level.empty()) {
            unlocked[MapDiffuculty::Normal].Add(level);
        }
    }
    Log::Info("[Migration 1.7→1.8] Migrated level unlocks to difficulty-based system.");
}

} // namespace orsk
