/*
 * Edits the loaded player record and one spell asset in place, so the record, the content and the
 * wallet must exist before the call.
 */
#include "support/older_records.h"

#include "core/definitions/spell_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"

namespace orsk {

void GiveOlderSpell() {
    PlayerSaveData& save = PlayerSave();
    save.spellInstances.Clear();
    save.equippedSpellInstanceID.clear();
    save.spells["Wildfire"].isUnlocked = true;
    // Level 0 makes stage 0 the next upgrade, the one priced below.
    save.spells["Wildfire"].level = 0;
    const ResourceManager& wallet = *ResourceManager::Instance();
    Assets::Get<SpellStrategySO>("Wildfire").upgradeStages[0].ResourceRequirements = {{wallet.GetByID("Gold"), 95}};
}

} // namespace orsk
