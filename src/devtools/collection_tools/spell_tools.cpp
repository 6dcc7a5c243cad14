/*
 * Offers developer commands that fill the save with test Meteors, equip one, log what is owned,
 * and put temporary modifiers on the equipped spell. The first two helpers share one factory,
 * which writes a row straight into the save's spell map and leaves saving to its callers. The buff
 * commands find their target through the equipped id in the save, so a spell must be equipped
 * first. They work on that spell's stat container and leave its base stats as they are.
 */
#include "devtools/collection_tools/spell_tools.h"

#include "core/rarity/rarity_config.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/dev_commands.h"
#include "engine/text/log.h"
#include "engine/time/clock.h"
#include "menu/collection/collection_screen.h"

namespace orsk::dev {
namespace {

constexpr const char* Meteor = "Meteor";

// One debug modifier. Applying and removing both take the stat and id from the same constant, so a
// buff is taken off under the id it was put on with.
struct Buff {
    const char* id;
    StatType stat;
    ModifierType type;
    /// With the amount, the effective value and the instance's name.
    const char* report;
};

constexpr Buff CooldownBuff{"debug_cooldown_reduce", StatType::Cooldown, ModifierType::Flat,
                            "cooldown reduction: -{0}s. Effective cooldown: {1:F2}s (instance: {2})"};
constexpr Buff DamageBuff{"debug_damage_increase", StatType::Damage, ModifierType::Flat,
                          "damage increase: +{0}. Effective damage: {1:F2} (instance: {2})"};
constexpr Buff DamageShareBuff{"debug_damage_percentage_increase", StatType::Damage, ModifierType::Percentage,
                               "damage percentage increase: +{0}%. Effective damage: {1:F2} (instance: {2})"};
constexpr Buff AreaBuff{"debug_aoe_increase", StatType::AreaOfEffect, ModifierType::Flat,
                        "AoE increase: +{0}. Effective AoE: {1:F2} (instance: {2})"};

/// Null, with the reason in the log, when there is none.
const SpellInstanceData* EquippedSpell() {
    const PlayerSaveData* save = FindPlayerSave();
    if (!save) {
        Log::Error("[SpellRuntimeBuffDebugger] MetaSaveManager or SaveData is null!");
        return nullptr;
    }
    // An empty id means that nothing is equipped, which is only a warning. An id without a row is
    // an error, and it can come about here: the commands that clear the owned spells keep the
    // equipped id, which may then name a spell that is gone.
    if (save->equippedSpellInstanceID.empty()) {
        Log::Warning("[SpellRuntimeBuffDebugger] No equipped spell instance found!");
        return nullptr;
    }
    const SpellInstanceData* spell = save->spellInstances.Find(save->equippedSpellInstanceID);
    if (!spell) {
        Log::Error("[SpellRuntimeBuffDebugger] Spell instance '{0}' not found in save data!",
                   save->equippedSpellInstanceID);
    }
    return spell;
}

// The modifier takes the value, while the log shows the reported figure, because sign and unit can
// differ between them. A cooldown reduction of 2 goes in as -2 but is reported as 2, since the
// report text has its own minus sign. Without an equipped spell nothing happens here, as
// EquippedSpell has already logged the reason.
void Apply(const Buff& buff, float value, float reported) {
    if (const SpellInstanceData* spell = EquippedSpell()) {
        const auto stats = spell->GetStatContainer();
        stats->AddModifier(buff.stat, {buff.id, buff.type, value});
        // The effective stat is read after the modifier is added, so the line shows the value with
        // the buff in it.
        Log::Info("[SpellRuntimeBuffDebugger] Applied {0}",
                  Format(buff.report, reported, stats->GetEffectiveStat(buff.stat), spell->DisplayName));
    }
}

} // namespace

// ---- Rarities

void RaritySystemTestHelper::Created() {
    DevCommands::Add(*this, "Rarity/Test: Create Instances with Different Rarities", CreateInstancesWithRarities);
    DevCommands::Add(*this, "Rarity/Test: Check Level Caps", TestLevelCaps);
    DevCommands::Add(*this, "Rarity/Test: Check Rarity Helper", TestRarityHelper);
    DevCommands::Add(*this, "Rarity/Test: Create Common at Max Level (10)", CreateCommonAtMaxLevel);
}

// Fills the row in place and returns a reference into the save's map, so callers can go on
// changing the stored spell. The same id serves as key and as InstanceID, and lookups by the
// equipped id rely on that.
SpellInstanceData& RaritySystemTestHelper::CreateMeteorInstanceWithRarity(int level, RarityType rarity,
                                                                          std::string displayName) {
    const std::string id = InstanceIDGenerator::Generate(Meteor);
    SpellInstanceData& spell = PlayerSave().spellInstances[id];
    spell.InstanceID = id;
    spell.DefinitionID = Meteor;
    spell.Level = level;
    spell.IsUnlocked = true;
    // Stats are straight lines over the level. Level 5 gives damage 100, cooldown 9 and area 2.5;
    // level 35 gives 400, 3 and 5.5. The cooldown would reach zero at level 50, so levels should
    // stay below that.
    spell.BaseStats = {{StatType::Damage, float(level) * 10 + 50},
                       {StatType::Cooldown, float(level) * -0.2f + 10},
                       {StatType::AreaOfEffect, float(level) * 0.1f + 2}};
    spell.DisplayName = std::move(displayName);
    spell.AcquiredDate = Clock::UtcNow();
    spell.Rarity = rarity;
    return spell;
}

void RaritySystemTestHelper::CreateInstancesWithRarities() {
    PlayerSave().spellInstances.Clear();
    // The element type is deduced from the first entry, which is why that one names std::pair and
    // the others can be bare braces.
    for (const auto& [rarity, level] : {std::pair{RarityType::Common, 5},
                                        {RarityType::Rare, 15},
                                        {RarityType::Epic, 25},
                                        {RarityType::Legendary, 35}}) {
        const SpellInstanceData& spell = CreateMeteorInstanceWithRarity(level, rarity, Format("Meteor {0}", rarity));
        Log::Info("Created: {0} - Level {1}/{2} (CanUpgrade: {3}, PassiveSlots: {4})", spell.DisplayName, level,
                  spell.GetMaxLevel(), spell.CanUpgrade(), spell.GetPassiveAbilitySlotCount());
    }
    // One save after the loop covers the clearing and the four new rows together.
    SaveProgress();
    Log::Info("Created 4 Meteor instances with different rarities!");
    // Its slots must not go on showing the spells that are gone.
    CollectionUIController::Redraw();
}

void RaritySystemTestHelper::TestLevelCaps() {
    Log::Info("=== Level Cap Test ===");
    for (const auto& [id, spell] : PlayerSave().spellInstances) {
        Log::Info("{0} ({1}): Level {2}/{3}, CanUpgrade: {4}", spell.DisplayName, spell.Rarity, spell.Level,
                  spell.GetMaxLevel(), spell.CanUpgrade());
    }
}

void RaritySystemTestHelper::TestRarityHelper() {
    Log::Info("=== RarityHelper Test ===");
    for (const RarityType rarity : EnumValues<RarityType>()) {
        // The result is empty when there is no next rarity, and the log then shows "None".
        const std::optional<RarityType> next = RarityHelper::GetNextRarity(rarity);
        Log::Info("{0}: MaxLevel={1}, PassiveSlots={2}, NextRarity={3}, CanMerge={4}", rarity,
                  RarityHelper::GetMaxLevel(rarity), RarityHelper::GetPassiveAbilitySlotCount(rarity),
                  next ? ToText(*next) : "None", RarityHelper::CanMerge(rarity));
    }
}

// Adds to the owned spells instead of replacing them, and equips the new one. Level 10 is meant to
// be the cap for Common, so the last log line puts the actual answer of CanUpgrade beside the
// expected one.
void RaritySystemTestHelper::CreateCommonAtMaxLevel() {
    SpellInstanceData& spell = CreateMeteorInstanceWithRarity(10, RarityType::Common, "Meteor Common (MAX)");
    // What is equipped is recorded twice, as a flag on the row and as an id on the save, so both
    // are set before saving.
    spell.IsEquipped = true;
    PlayerSave().equippedSpellInstanceID = spell.InstanceID;
    SaveProgress();
    Log::Info("Created Common at MAX level (10)");
    Log::Info("   CanUpgrade: {0} (should be false)", spell.CanUpgrade());
}

// ---- Instances

void SpellInstanceTestHelper::Created() {
    DevCommands::Add(*this, "Spells/Create 3 Meteor Instances", CreateTestMeteorInstances);
    DevCommands::Add(*this, "Spells/Equip First Meteor", EquipFirstMeteor);
    DevCommands::Add(*this, "Spells/Debug: List All Spell Instances", DebugListAllInstances);
}

SpellInstanceData& SpellInstanceTestHelper::CreateMeteorInstance(int level, std::string displayName) {
    return RaritySystemTestHelper::CreateMeteorInstanceWithRarity(level, RarityType::Common, std::move(displayName));
}

void SpellInstanceTestHelper::CreateTestMeteorInstances() {
    PlayerSave().spellInstances.Clear();
    // std::pair turns the first literal into a plain character pointer, so names of different
    // lengths fit the same element type.
    for (const auto& [level, name] :
         {std::pair{3, "Meteor #1 - Beginner"}, {5, "Meteor #2 - Intermediate"}, {8, "Meteor #3 - Advanced"}}) {
        // The spell is made while the arguments of this log call are worked out. Taking the log
        // line away would take the spell away too.
        Log::Info("Created: {0} (Level {1}, InstanceID: {2})", name, level,
                  CreateMeteorInstance(level, name).InstanceID);
    }
    SaveProgress();
    Log::Info("Created {0} Meteor instances!", PlayerSave().spellInstances.Count());
    CollectionUIController::Redraw();
}

void SpellInstanceTestHelper::EquipFirstMeteor() {
    auto& spells = PlayerSave().spellInstances;
    // First in the map's own order, whatever the level. With no Meteor owned, the method leaves
    // the record untouched and does not save.
    const auto first = std::ranges::find_if(spells, [](const auto& row) { return row.second.DefinitionID == Meteor; });
    if (first == spells.end()) {
        return;
    }
    // Going through the whole map clears the flag on the spell equipped before. Keys are unique,
    // so exactly one row ends up flagged. Only values change, so the iterator found above stays
    // valid.
    for (auto& [id, spell] : spells) {
        spell.IsEquipped = id == first->first;
    }
    PlayerSave().equippedSpellInstanceID = first->first;
    SaveProgress();
    Log::Info("Equipped: {0}", first->second.DisplayName);
    CollectionUIController::Redraw();
}

void SpellInstanceTestHelper::DebugListAllInstances() {
    Log::Info("=== Spell Instances ({0}) ===", PlayerSave().spellInstances.Count());
    for (const auto& [id, spell] : PlayerSave().spellInstances) {
        Log::Info("[{0}] {1} - Level {2} (Unlocked: {3}, Equipped: {4})", id, spell.DisplayName, spell.Level,
                  spell.IsUnlocked, spell.IsEquipped);
        for (const auto& [stat, value] : spell.BaseStats) {
            Log::Info("  - {0}: {1}", stat, value);
        }
    }
}

// ---- Buffs

void SpellRuntimeBuffDebugger::Created() {
    // The apply methods read this component's fields, so they need the object and are called
    // through a member pointer. The two static commands further down are passed directly.
    const auto offer = [this](const std::string& name, void (SpellRuntimeBuffDebugger::*apply)() const) {
        DevCommands::Add(*this, "Spell buffs/" + name, [this, apply] { (this->*apply)(); });
    };
    offer("Apply Cooldown Reduction Buff", &SpellRuntimeBuffDebugger::ApplyCooldownReduction);
    offer("Apply Damage Increase Buff (Flat)", &SpellRuntimeBuffDebugger::ApplyDamageIncrease);
    offer("Apply Damage Increase Buff (Percentage)", &SpellRuntimeBuffDebugger::ApplyDamagePercentageIncrease);
    offer("Apply AoE Increase Buff", &SpellRuntimeBuffDebugger::ApplyAoEIncrease);
    offer("Apply All Buffs", &SpellRuntimeBuffDebugger::ApplyAllBuffs);
    DevCommands::Add(*this, "Spell buffs/Remove All Debug Buffs", RemoveAllBuffs);
    DevCommands::Add(*this, "Spell buffs/Log Current Stats", LogCurrentStats);
}

void SpellRuntimeBuffDebugger::ApplyCooldownReduction() const {
    Apply(CooldownBuff, -cooldownReduction, cooldownReduction);
}

void SpellRuntimeBuffDebugger::ApplyDamageIncrease() const { Apply(DamageBuff, damageIncrease, damageIncrease); }

void SpellRuntimeBuffDebugger::ApplyDamagePercentageIncrease() const {
    // The field is a fraction: 0.25 goes into the modifier as it is and is reported as 25%. Its
    // default is 0, so this command warns until the field is given a positive value.
    if (damagePercentageIncrease > 0) {
        Apply(DamageShareBuff, damagePercentageIncrease, damagePercentageIncrease * 100);
    } else {
        Log::Warning("[SpellRuntimeBuffDebugger] damagePercentageIncrease is 0 or negative!");
    }
}

void SpellRuntimeBuffDebugger::ApplyAoEIncrease() const { Apply(AreaBuff, aoeIncrease, aoeIncrease); }

void SpellRuntimeBuffDebugger::ApplyAllBuffs() const {
    // Checked once up front, so that a missing spell is logged a single time and not again for
    // each buff.
    if (!EquippedSpell()) {
        return;
    }
    Log::Info("[SpellRuntimeBuffDebugger] Applying all buffs...");
    ApplyCooldownReduction();
    ApplyDamageIncrease();
    // The same test as in the method itself. Here it skips the share quietly, so the default of 0
    // brings no warning.
    if (damagePercentageIncrease > 0) {
        ApplyDamagePercentageIncrease();
    }
    ApplyAoEIncrease();
    Log::Info("[SpellRuntimeBuffDebugger] All buffs applied!");
}

void SpellRuntimeBuffDebugger::RemoveAllBuffs() {
    if (const SpellInstanceData* spell = EquippedSpell()) {
        // Goes through the four buffs without asking which of them were applied.
        for (const Buff& buff : {CooldownBuff, DamageBuff, DamageShareBuff, AreaBuff}) {
            spell->GetStatContainer()->RemoveModifier(buff.stat, buff.id);
        }
        Log::Info("[SpellRuntimeBuffDebugger] Removed all debug buffs (instance: {0})", spell->DisplayName);
    }
}

void SpellRuntimeBuffDebugger::LogCurrentStats() {
    const SpellInstanceData* spell = EquippedSpell();
    if (!spell) {
        return;
    }
    const auto stats = spell->GetStatContainer();
    Log::Info("[SpellRuntimeBuffDebugger] === Stats for {0} ===", spell->DisplayName);
    Log::Info("  Damage: {0:F2}", stats->GetEffectiveStat(StatType::Damage));
    Log::Info("  Cooldown: {0:F2}s", stats->GetEffectiveStat(StatType::Cooldown));
    // Area is logged only when the container has it, while damage and cooldown are read without
    // asking. The base values below let a reader tell what the modifiers add.
    if (stats->HasStat(StatType::AreaOfEffect)) {
        Log::Info("  AoE: {0:F2}", stats->GetEffectiveStat(StatType::AreaOfEffect));
    }
    Log::Info("  Base Damage: {0:F2}", stats->GetBaseStat(StatType::Damage));
    Log::Info("  Base Cooldown: {0:F2}s", stats->GetBaseStat(StatType::Cooldown));
}

} // namespace orsk::dev
