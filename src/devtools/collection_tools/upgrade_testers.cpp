/*
 * Lets a developer try upgrades from the keyboard and read the outcome in the log. Both testers
 * pass an id to their upgrade service, log the result it returns, and on success print the record
 * again to show what changed. The tower tester first finds its instance by definition and index
 * among the owned towers. It can also compare towers standing in the scene with the instance each
 * is built on, which shows whether stats from the record have reached the battle.
 */
#include "devtools/collection_tools/upgrade_testers.h"

#include "battle/towers/tower.h"
#include "battle/towers/tower_attack.h"
#include "core/definitions/definition_database.h"
#include "core/definitions/tower_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/input/input.h"
#include "engine/text/log.h"

namespace orsk::dev {
namespace {

// The message is formatted first and then passed as an argument to a fixed pattern, so the prefix
// is written in one place.
template <class... Args> void Say(std::string_view pattern, const Args&... arguments) {
    Log::Info("[TowerUpgradeTest] {0}", Format(pattern, arguments...));
}

void SayBaseStats(const TowerInstanceData& instance) {
    if (instance.BaseStats.IsEmpty()) {
        Log::Warning("[TowerUpgradeTest] No base stats yet (not initialized)");
        return;
    }
    Say("Base Stats:");
    for (const auto& [stat, value] : instance.BaseStats) {
        Say("  - {0}: {1:F2}", stat, value);
    }
}

void SayNextStage(const TowerInstanceData& instance, const TowerDefinitionSO& definition) {
    const UpgradeStage* stage = instance.NextStage(definition);
    if (!stage) {
        Say("Max upgrade stage reached ({0})", instance.Level);
        return;
    }
    Say("Next Upgrade Stage (Level {0}):", instance.Level);
    for (const StatUpgrade& upgrade : stage->StatUpgrades) {
        // The preview works on a copy of the stored value, so showing the next stage changes
        // nothing. A flat increase of 5 on a damage of 50 would read "50.00 → 55.00 (+5.00 flat)".
        const float current = instance.BaseStats.ValueOr(upgrade.StatType);
        Say("  - {0}: {1:F2} → {2:F2} (+{3:F2} {4})", upgrade.StatType, current, upgrade.AppliedTo(current),
            upgrade.IncreaseAmount, upgrade.IsPercentage ? "%" : "flat");
    }
    Say("  Resource Costs:");
    for (const ResourceCost& cost : stage->ResourceRequirements) {
        Say("    - {0}: {1} (Owned: {2})", cost.ResourceType ? cost.ResourceType->AssetName() : "NULL", cost.Amount,
            ResourceManager::Instance()->GetResourceAmount(cost.ResourceType));
    }
}

// Maps a stat to the matching field of a live tower. Another kind of stat gives 0, so SayTower
// then compares its effective value with 0. A new field on the tower needs a case here before that
// comparison means something.
float LiveStat(const TowerStats& stats, StatType stat) {
    switch (stat) {
    case StatType::CritChance: return stats.critChance;
    case StatType::Damage: return stats.Damage;
    case StatType::FireRate: return stats.FireRate;
    case StatType::Range: return stats.Range;
    default: return 0;
    }
}

void SayTower(const Tower& tower) {
    Say("Tower: {0} (ID: {1}, Level: {2})", tower.object.name, tower.towerID, tower.level);
    Say("  Damage: {0:F2}, FireRate: {1:F2}, Range: {2:F2}, CritChance: {3:F2}", tower.Stats.Damage,
        tower.Stats.FireRate, tower.Stats.Range, tower.Stats.critChance);
    // Null stands for a tower that runs without an owned instance. There is then nothing to
    // compare, and only the live figures are logged.
    if (const TowerInstanceData* instance = tower.CurrentTowerInstance()) {
        Say("  Instance: {0} (Level: {1})", instance->InstanceID, instance->Level);
        SayBaseStats(*instance);
        for (const auto& [stat, base] : instance->BaseStats) {
            const float effective = instance->GetStatContainer()->GetEffectiveStat(stat);
            const float live = LiveStat(tower.Stats, stat);
            // Compared with a tolerance, since the two floats may have been reached by different
            // sums. The effective value includes modifiers, so a tower that took over the bare
            // base stat would show as a mismatch while a modifier is active.
            Say("  - {0}: Effective={1:F2}, Tower={2:F2} {3}", stat, effective, live,
                Approximately(effective, live) ? "MATCHES" : "MISMATCH");
        }
    } else {
        Say("  Tower not using instance system (legacy mode)");
    }
    // Read for either kind of tower, so the cooldown must be set by the time this runs.
    Say("  - Cooldown.fireRate: {0:F2}", tower.Cooldown->fireRate());
}

} // namespace

void SpellUpgradeDebugTest::Started() {
    Log::Info("[SpellUpgradeTest] Ready! Press 'U' to upgrade '{0}', 'I' for info", testSpellID);
}

void SpellUpgradeDebugTest::Update() {
    if (Input::DevKeyDown(Key::U)) {
        TestUpgrade();
    }
    if (Input::DevKeyDown(Key::I)) {
        ShowSpellInfo();
    }
}

void SpellUpgradeDebugTest::TestUpgrade() {
    Log::Info("[SpellUpgradeTest] ========== TESTING UPGRADE ==========");
    // Works by the spell's id, unlike the tower test, which upgrades a single owned instance.
    const UpgradeResult result = upgradeService.TryUpgrade(testSpellID, EntityType::Spell);
    Log::Info("[SpellUpgradeTest] Result: {0}", result);
    if (result == UpgradeResult::Success) {
        ShowSpellInfo();
    }
    Log::Info("[SpellUpgradeTest] ====================================");
}

void SpellUpgradeDebugTest::ShowSpellInfo() const {
    // This looks in the record's spells, keyed by spell id, and not in the spell instances that
    // the collection tools create. A Meteor made there does not appear here by itself.
    const SpellSaveData* spell = PlayerSave().spells.Find(testSpellID);
    if (!spell) {
        Log::Error("[SpellUpgradeTest] Spell '{0}' not found in save data!", testSpellID);
        return;
    }
    Log::Info("[SpellUpgradeTest] ========== SPELL INFO ==========");
    Log::Info("[SpellUpgradeTest] Spell: {0}", testSpellID);
    Log::Info("[SpellUpgradeTest] Level: {0}", spell->level);
    Log::Info("[SpellUpgradeTest] IsUnlocked: {0}", spell->isUnlocked);
    Log::Info("[SpellUpgradeTest] IsEquipped: {0}", spell->isEquipped);
    // With no base stats this line says so, and the loop below has nothing to print.
    Log::Info("[SpellUpgradeTest] {0}",
              spell->BaseStats.IsEmpty() ? "No base stats yet (not upgraded)" : "Base Stats:");
    for (const auto& [stat, value] : spell->BaseStats) {
        Log::Info("[SpellUpgradeTest]   - {0}: {1:F2}", stat, value);
    }
}

void TowerUpgradeDebugTest::Update() {
    if (Input::DevKeyDown(Key::U)) {
        TestUpgrade();
    }
    if (Input::DevKeyDown(Key::I)) {
        ShowTowerInstanceInfo();
    }
    if (Input::DevKeyDown(Key::T)) {
        TestInGameTowerStats();
    }
}

// Gathers the owned instances of the tested definition in the map's order. The pointers lead into
// the save's own map, so they are for immediate use and the list is built anew for each lookup.
std::vector<const TowerInstanceData*> TowerUpgradeDebugTest::Copies() const {
    std::vector<const TowerInstanceData*> copies;
    for (const auto& [id, instance] : PlayerSave().towerInstances) {
        if (instance.DefinitionID == testTowerID) {
            copies.push_back(&instance);
        }
    }
    return copies;
}

const TowerInstanceData* TowerUpgradeDebugTest::InstanceUnderTest() const {
    const auto copies = Copies();
    // The index counts copies of the tested tower, not owned towers as a whole. With three copies
    // 0 to 2 are valid, while -1 or 3 gives null, which both callers check.
    return instanceIndex >= 0 && instanceIndex < Count(copies) ? copies[instanceIndex] : nullptr;
}

void TowerUpgradeDebugTest::TestUpgrade() {
    Say("========== TESTING UPGRADE ==========");
    const TowerInstanceData* instance = InstanceUnderTest();
    if (!instance) {
        Log::Error("[TowerUpgradeTest] No tower instance found for '{0}' at index {1}!", testTowerID, instanceIndex);
        Log::Error("[TowerUpgradeTest] Available instances:");
        // Lists owned towers of every definition, because the tested id itself may be the wrong
        // part.
        for (const auto& [id, owned] : PlayerSave().towerInstances) {
            Log::Error("[TowerUpgradeTest]   - {0} (InstanceID: {1}, Level: {2})", owned.DefinitionID, id, owned.Level);
        }
        return;
    }
    Say("Upgrading instance: {0}", instance->InstanceID);
    const UpgradeResult result = upgradeService.TryUpgradeInstance(instance->InstanceID, EntityType::Tower);
    Say("Result: {0}", result);
    if (result == UpgradeResult::Success) {
        // This looks the instance up again by index, so it prints the record as it stands after
        // the upgrade and does not lean on the pointer taken before it.
        ShowTowerInstanceInfo();
    } else {
        Log::Warning("[TowerUpgradeTest] Upgrade failed! Result: {0}", result);
    }
}

void TowerUpgradeDebugTest::ShowTowerInstanceInfo() const {
    const TowerInstanceData* instance = InstanceUnderTest();
    if (!instance) {
        Log::Error("[TowerUpgradeTest] Tower instance not found for '{0}' at index {1}!", testTowerID, instanceIndex);
        // Numbers the copies exactly as instanceIndex counts them, so a valid index can be read
        // off the log. With no copies the list is empty.
        for (int index = 0; const TowerInstanceData* copy : Copies()) {
            Say("  [{0}] {1} (ID: {2}, Level: {3})", index++, copy->DisplayName, copy->InstanceID, copy->Level);
        }
        return;
    }
    Say("InstanceID: {0}, DefinitionID: {1}, DisplayName: {2}", instance->InstanceID, instance->DefinitionID,
        instance->DisplayName);
    Say("Level: {0}, Rarity: {1}, MaxLevel: {2}, CanUpgrade: {3}, IsEquipped: {4}", instance->Level, instance->Rarity,
        instance->GetMaxLevel(), instance->CanUpgrade(), instance->IsEquipped);
    SayBaseStats(*instance);
    const auto stats = instance->GetStatContainer();
    for (const auto& [stat, value] : instance->BaseStats) {
        Say("  - {0}: Base={1:F2}, Effective={2:F2}", stat, stats->GetBaseStat(stat), stats->GetEffectiveStat(stat));
    }
    // Upgrade stages belong to the definition, not to the instance. If the database does not know
    // the id, the next stage is left out and the rest of the report stands.
    if (const TowerDefinitionSO* definition = MetaSaveManager::Instance()->towerDatabase->Get(testTowerID)) {
        SayNextStage(*instance, *definition);
    }
}

void TowerUpgradeDebugTest::TestInGameTowerStats() const {
    const Snapshot<Tower> towers = FindAll<Tower>();
    if (towers.IsEmpty()) {
        Log::Warning("[TowerUpgradeTest] No towers found in scene!");
        return;
    }
    bool found = false;
    for (const Tower& tower : towers) {
        // An empty id lets every tower through. The fallback list below can therefore be reached
        // only with an id set that matches no tower in the scene.
        if (testTowerID.empty() || tower.towerID == testTowerID) {
            SayTower(tower);
            found = true;
        }
    }
    if (!found) {
        Log::Warning("[TowerUpgradeTest] No tower with ID '{0}' found in scene!", testTowerID);
        Say("Available towers in scene:");
        for (const Tower& tower : towers) {
            Say("  - {0} (ID: {1})", tower.object.name, tower.towerID);
        }
    }
}

} // namespace orsk::dev
