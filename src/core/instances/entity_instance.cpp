/*
 * Creates owned copies of towers and spells and turns their saved data into live stats.
 * InitializeFrom fills a copy from its definition; later GetStatContainer builds a container from
 * BaseStats and GetStatContainerWithPassives adds the unlocked passives to it. Both share one
 * cache, so ResetStatContainer has to run before changed data can show in a rebuilt container.
 */
#include "core/instances/entity_instance.h"

#include "core/definitions/definition.h"
#include "core/instances/entity_passives.h"
#include "core/rarity/rarity_config.h"
#include "engine/data/archive.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"

namespace orsk {

namespace {

// Null when the definition has no such passive, for instance when a saved id is no longer in the
// content.
const EntityPassiveAbilitySO* FindPassive(const IGameEntityDefinition& definition, std::string_view id) {
    for (const EntityPassiveAbilitySO* passive : definition.InnatePassiveAbilities()) {
        if (passive->PassiveID == id) {
            return passive;
        }
    }
    return nullptr;
}

} // namespace

// Level, IsEquipped and the unlocked passives are left as they are; on a newly constructed object
// these are 1, false and empty.
void GameEntityInstanceData::InitializeFrom(const InstancedDefinition& definition, RarityType rarity) {
    InstanceID = InstanceIDGenerator::Generate(definition.ID());
    DefinitionID = definition.ID();
    IsUnlocked = true;
    BaseStats = definition.GetInitializationStats();
    DisplayName = definition.Name();
    AcquiredDate = Clock::UtcNow();
    Rarity = rarity;
}

std::shared_ptr<IStatContainer> GameEntityInstanceData::GetStatContainer() const {
    if (!cache.container) {
        cache.container = std::make_shared<StatContainer>(BaseStats);
    }
    return cache.container;
}

std::shared_ptr<IStatContainer>
GameEntityInstanceData::GetStatContainerWithPassives(const IGameEntityDefinition& definition) const {
    // The exchange sets the flag and yields its old value, so only the first call applies the
    // passives. The flag is set only where the container is also built, and both are cleared
    // together, so the cached pointer returned below is not null. From then on GetStatContainer
    // returns this same container, passives included.
    if (!std::exchange(cache.hasPassives, true)) {
        ApplyPassiveAbilities(*GetStatContainer(), definition);
    }
    return cache.container;
}

void GameEntityInstanceData::ApplyPassiveAbilities(IStatContainer& statContainer,
                                                   const IGameEntityDefinition& definition) const {
    for (const std::string& id : UnlockedPassiveAbilityIDs) {
        if (const EntityPassiveAbilitySO* passive = FindPassive(definition, id)) {
            passive->ApplyToInstance(*this, statContainer);
        } else {
            Log::Warning("[GameEntityInstanceData] Passive ability '{0}' not found in definition '{1}'", id,
                         definition.ID());
        }
    }
}

// Works from the current list of unlocked ids, so call it before taking an id off that list, or
// that passive's modifiers stay behind.
void GameEntityInstanceData::RemovePassiveAbilities(IStatContainer& statContainer,
                                                    const IGameEntityDefinition& definition) const {
    for (const std::string& id : UnlockedPassiveAbilityIDs) {
        if (const EntityPassiveAbilitySO* passive = FindPassive(definition, id)) {
            passive->RemoveFromInstance(*this, statContainer);
        }
    }
}

int GameEntityInstanceData::GetMaxLevel() const { return RarityHelper::GetMaxLevel(Rarity); }

int GameEntityInstanceData::GetPassiveAbilitySlotCount() const {
    return RarityHelper::GetPassiveAbilitySlotCount(Rarity);
}

const UpgradeStage* GameEntityInstanceData::NextStage(const IGameEntityDefinition& definition) const {
    const std::vector<UpgradeStage>& stages = definition.UpgradeStages();
    // Stage 0 is the step from level 1 to 2, so level 3 reads stages[2]. A level below 1 counts as
    // 1, which keeps the index from going negative. With five stages, level 6 gives index 5 and so
    // null, even if the rarity's cap is higher.
    const int index = Max(Level, 1) - 1;
    return CanUpgrade() && index < Count(stages) ? &stages[index] : nullptr;
}

void GameEntityInstanceData::Fields(Archive& a) {
    a("InstanceID", InstanceID)("DefinitionID", DefinitionID)("Type", Type)("Level", Level);
    a("IsUnlocked", IsUnlocked)("IsEquipped", IsEquipped)("BaseStats", BaseStats)("DisplayName", DisplayName);
    a("AcquiredDate", AcquiredDate)("Rarity", Rarity)("UnlockedPassiveAbilityIDs", UnlockedPassiveAbilityIDs);
}

std::string InstanceIDGenerator::Generate(std::string_view definitionID) {
    return Format("{0}_{1}", definitionID, Random().Hex(8));
}

} // namespace orsk
