/*
 * Applies passives to an instance's stats and takes them off again. ApplyToInstance is the entry
 * point: the base version checks the application type and passes on to ApplyToStatContainer, while
 * some subclasses replace it altogether. Modifiers are filed under the PassiveID, the key by which
 * the matching removal finds them, so the id must not change in between.
 */
#include "core/instances/entity_passives.h"

#include "core/common/defaults.h"
#include "core/instances/entity_instance.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void EntityPassiveAbilitySO::ApplyToInstance(const GameEntityInstanceData& /*instance*/,
                                             IStatContainer& statContainer) const {
    // StatContainer and Both go through here; only RuntimeRegistration leaves the stats alone.
    // RemoveFromInstance has to keep the same condition.
    if (ApplicationType != PassiveApplicationType::RuntimeRegistration) {
        ApplyToStatContainer(statContainer);
    }
}

void EntityPassiveAbilitySO::RemoveFromInstance(const GameEntityInstanceData& /*instance*/,
                                                IStatContainer& statContainer) const {
    if (ApplicationType != PassiveApplicationType::RuntimeRegistration) {
        RemoveFromStatContainer(statContainer);
    }
}

void EntityPassiveAbilitySO::Fields(Archive& a) {
    a("PassiveID", PassiveID)("DisplayName", DisplayName)("Description", Description)("Icon", Icon);
    a("ApplicationType", ApplicationType);
}

void EntityPassiveAbilitySO::Check(Problems& problems) const {
    int holders = 0;
    for (const EntityPassiveAbilitySO& passive : Assets::All<EntityPassiveAbilitySO>()) {
        // The count includes this passive itself, so 1 means that the id is unique. Two passives
        // sharing an id each count 2, and both are reported.
        holders += passive.PassiveID == PassiveID ? 1 : 0;
    }
    problems.Require(!PassiveID.empty() && holders == 1, "needs a PassiveID of its own");
}

std::string FlatStatPassiveSO::BonusText() const { return Format(IsPercentage ? "+{0}%" : "+{0}", FlatBonus); }

void FlatStatPassiveSO::ApplyToStatContainer(IStatContainer& statContainer) const {
    // A bonus of 25 becomes a Percentage modifier of 0.25 when IsPercentage is set, and a Flat one
    // of 25 otherwise.
    statContainer.AddModifier(TargetStat, IsPercentage
                                              ? StatModifier{PassiveID, ModifierType::Percentage, FlatBonus / 100}
                                              : StatModifier{PassiveID, ModifierType::Flat, FlatBonus});
    Log::Info("[FlatStatPassive] Applied {0} bonus: {1} (ID: {2})", TargetStat, BonusText(), PassiveID);
}

void FlatStatPassiveSO::RemoveFromStatContainer(IStatContainer& statContainer) const {
    statContainer.RemoveModifier(TargetStat, PassiveID);
    Log::Info("[FlatStatPassive] Removed {0} bonus (ID: {1})", TargetStat, PassiveID);
}

void FlatStatPassiveSO::Fields(Archive& a) {
    EntityPassiveAbilitySO::Fields(a);
    a("TargetStat", TargetStat)("FlatBonus", FlatBonus)("IsPercentage", IsPercentage);
}

void FlatStatPassiveSO::Loaded() {
    // An id made up here follows the asset's name, the stat and the kind of bonus. Changing one of
    // these changes the id, and saves that hold the old one no longer find the passive.
    FillEmpty(Format("{0}_{1}_{2}", AssetName(), TargetStat, IsPercentage ? "percent" : "flat"), PassiveID);
    FillEmpty(Format("{0} {1}", TargetStat, BonusText()), DisplayName);
}

void MultiplierPassive::ApplyToInstance(const GameEntityInstanceData& /*instance*/,
                                        IStatContainer& statContainer) const {
    // The modifier is Flat, so a multiplier of 2 is added to the stat, not multiplied into it.
    // TargetStat and FlatBonus play no part here.
    statContainer.AddModifier(stat, {PassiveID, ModifierType::Flat, multiplier});
}

void MultiplierPassive::RemoveFromInstance(const GameEntityInstanceData& /*instance*/,
                                           IStatContainer& statContainer) const {
    statContainer.RemoveModifier(stat, PassiveID);
}

void MultiplierPassive::Fields(Archive& a) {
    FlatStatPassiveSO::Fields(a);
    // The name comes from the subclass, so each one reads its multiplier under its own content
    // key.
    a(key, multiplier);
}

// Logs the bonus, 0.2 showing as 20%, and does not pass on to ApplyToStatContainer, so the
// inherited FlatBonus is not applied.
void MarkEnemyPassiveSO::ApplyToInstance(const GameEntityInstanceData& instance,
                                         IStatContainer& /*statContainer*/) const {
    Log::Info("[MarkEnemyPassive] Applied to {0} - Mark damage bonus: {1}%", instance.DisplayName,
              markDamageBonus * 100);
}

void MarkEnemyPassiveSO::Fields(Archive& a) {
    FlatStatPassiveSO::Fields(a);
    a("markDamageBonus", markDamageBonus);
}

} // namespace orsk
