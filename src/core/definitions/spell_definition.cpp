/*
 * Works out a spell's stats from its definition, the player's save and the cards taken during a
 * level. The save decides which instance is equipped, and an instance counts for a spell only if
 * it was made from that definition. Cards shorten the cooldown through a modifier on the equipped
 * instance, or through a field of the spell itself when nothing is equipped. Reading the cooldown
 * subtracts both, and the reset clears both, so it has to run before reductions from one level can
 * reach the next.
 */
#include "core/definitions/spell_definition.h"

#include "core/common/defaults.h"
#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

namespace {

// Adding, totalling and removing the cards' modifiers all use this key, which keeps them apart
// from the instance's other cooldown modifiers.
constexpr std::string_view CooldownUpgradeID = "runtime_cooldown_reduce";
constexpr float ShortestCooldown = 0.1f;

const SpellInstanceData* EquippedInstance() {
    const PlayerSaveData* save = FindPlayerSave();
    return save ? save->spellInstances.Find(save->equippedSpellInstanceID) : nullptr;
}

// Null when there is no save, when nothing is equipped, and also when another spell is equipped.
const SpellInstanceData* EquippedInstanceOf(const SpellStrategySO& spell) {
    const SpellInstanceData* equipped = EquippedInstance();
    return equipped && equipped->DefinitionID == spell.abilityID ? equipped : nullptr;
}

} // namespace

void SpellUpgradeStage::Fields(Archive& a) {
    a("ResourceRequirements", ResourceRequirements).Require("NewCooldown", NewCooldown)("CooldownDelta", CooldownDelta);
}

const std::string& SpellStrategySO::SpellName() const { return IsBlank(spellName) ? AssetName() : spellName; }

const Sprite* SpellStrategySO::GetIcon(IconContext context) const {
    switch (context) {
    case IconContext::Equip: return SpellEquipSprite;
    case IconContext::GeneralUpgrade: return SpellGeneralUpgradeSprite;
    default: return SpellCollectionSprite;
    }
}

// Each source is tried in turn. An equipped instance that lacks the stat does not end the search:
// the older saved row is still asked before the default is used.
float SpellStrategySO::GetEffectiveStat(StatType statType, float defaultValue) const {
    if (const SpellInstanceData* instance = EquippedInstanceOf(*this)) {
        if (const auto stats = instance->GetStatContainerWithPassives(*this); stats->HasStat(statType)) {
            return stats->GetEffectiveStat(statType);
        }
    }
    const PlayerSaveData* save = FindPlayerSave();
    const SpellSaveData* row = save ? save->spells.Find(abilityID) : nullptr;
    return row ? row->BaseStats.ValueOr(statType, defaultValue) : defaultValue;
}

SpellStats SpellStrategySO::GetStatsAtLevel(int level) const {
    SpellStats stats;
    // The level is used directly as the index. With five entries, level 4 reads the last one,
    // while level 0 and level 5 both fall back to the starting cooldown.
    stats.Cooldown = level > 0 && level < Count(upgradeStages)
                         ? upgradeStages[level].NewCooldown
                         : GetInitializationStats().ValueOr(StatType::Cooldown, stats.Cooldown);
    float reduction = runtimeCooldownReduce;
    // Only the cards' share of the instance's stat counts, as some spells have no base cooldown there.
    if (const SpellInstanceData* instance = EquippedInstanceOf(*this)) {
        // The modifiers are stored as negative numbers, so subtracting their total raises the
        // reduction. A card of 1.5 seconds is stored as -1.5 and turns a cooldown of 8 into 6.5.
        reduction -= instance->GetStatContainer()->GetModifierTotal(StatType::Cooldown, CooldownUpgradeID);
    }
    // However many cards are taken, the cooldown never drops below this floor.
    stats.Cooldown = Max(stats.Cooldown - reduction, ShortestCooldown);
    return stats;
}

// The reduction goes to exactly one place or nowhere. Without a save nothing happens, and when
// another spell is equipped the reduction is dropped with a warning.
void SpellStrategySO::ApplyCooldownUpgrade(float reduceSeconds) {
    if (!FindPlayerSave()) {
        return;
    }
    const SpellInstanceData* equipped = EquippedInstance();
    if (!equipped) {
        runtimeCooldownReduce += reduceSeconds;
        Log::Warning("[SpellStrategySO] No equipped instance found, using legacy runtimeCooldownReduce");
    } else if (equipped->DefinitionID == abilityID) {
        equipped->GetStatContainer()->AddModifier(StatType::Cooldown,
                                                  {std::string(CooldownUpgradeID), ModifierType::Flat, -reduceSeconds});
    } else {
        Log::Warning("[SpellStrategySO] Instance definition mismatch: {0} != {1}", equipped->DefinitionID, abilityID);
    }
}

void SpellStrategySO::ResetRuntimeBuffs() {
    // Cleared before the save is looked up, so that it is reset even when there is no save.
    runtimeCooldownReduce = 0;
    const PlayerSaveData* save = FindPlayerSave();
    if (!save) {
        return;
    }
    if (!EquippedInstance()) {
        Log::Warning("[SpellStrategySO] No equipped instance found, using legacy runtimeCooldownReduce reset");
    }
    // Every copy of this spell, and not only the one equipped now: the loadout may have changed since a card took
    // its cooldown down.
    for (const auto& [id, instance] : save->spellInstances) {
        // Instances of other spells, those without stats and those whose total under this key is
        // zero are left untouched.
        if (const auto stats = instance.DefinitionID == abilityID ? instance.GetStatContainer() : nullptr;
            stats && stats->GetModifierTotal(StatType::Cooldown, CooldownUpgradeID) != 0) {
            stats->RemoveModifier(StatType::Cooldown, CooldownUpgradeID);
        }
    }
}

void SpellStrategySO::Fields(Archive& a) {
    AbilityStrategySO::Fields(a);
    a("spellName", spellName)("UpgradeStages", upgradeStages)("spellBackground", spellBackground);
    a("SpellCollectionSprite", SpellCollectionSprite)("SpellGeneralUpgradeSprite", SpellGeneralUpgradeSprite);
    a("SpellEquipSprite", SpellEquipSprite)("SpellInGameIconSprite", SpellInGameIconSprite);
    TrackFields(a);
    // Runs after the sprites are read, so that the icon replaces only those that content left out.
    FillEmpty(icon, SpellCollectionSprite, SpellGeneralUpgradeSprite, SpellEquipSprite, SpellInGameIconSprite);
}

void SpellStrategySO::Loaded() {
    AbilityStrategySO::Loaded();
    FillTrack();
}

void SpellStrategySO::Check(Problems& problems) const {
    CheckTrack(problems);
    problems.Require(icon, "needs an icon");
    // Four generated stages make level 4 the top, and its cooldown is at index 4, so the older
    // track needs at least five entries.
    problems.Require(upgradeStages.empty() || upgradeStages.size() > GameEntityUpgradeStages.size(),
                     "UpgradeStages must be empty or reach the top level, or the cooldown jumps back");
}

} // namespace orsk
