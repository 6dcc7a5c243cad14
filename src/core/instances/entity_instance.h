#pragma once

#include "core/definitions/entity_type.h"
#include "core/rarity/rarity_type.h"
#include "core/stats/stat_container.h"
#include "engine/base/ref.h"
#include "engine/time/date_time.h"

#include <memory>

namespace orsk {

class Archive;
class IGameEntityDefinition;
class InstancedDefinition;
struct UpgradeStage;

/// One owned copy of a tower or spell, as the save holds it. A `Ref` to it empties when it is merged away.
class GameEntityInstanceData : public Referable {
public:
    std::string InstanceID;
    std::string DefinitionID;
    EntityType Type = EntityType::Hero;
    int Level = 1;
    bool IsUnlocked = false;
    bool IsEquipped = false;
    StatMap BaseStats;
    std::string DisplayName;
    DateTime AcquiredDate;
    RarityType Rarity = RarityType::Common;
    std::vector<std::string> UnlockedPassiveAbilityIDs;

    /// Makes this a new, unlocked copy of the definition: a fresh id, its name and starting stats, acquired now.
    void InitializeFrom(const InstancedDefinition& definition, RarityType rarity = RarityType::Common);

    /// The live stats, built from `BaseStats` on first use. Who holds them keeps them through a reset.
    std::shared_ptr<IStatContainer> GetStatContainer() const;
    /// The same, with the unlocked passives applied once however often it is asked.
    std::shared_ptr<IStatContainer> GetStatContainerWithPassives(const IGameEntityDefinition& definition) const;
    void ResetStatContainer() const { cache = {}; }
    /// Each call adds the passives' modifiers again.
    void ApplyPassiveAbilities(IStatContainer& statContainer, const IGameEntityDefinition& definition) const;
    void RemovePassiveAbilities(IStatContainer& statContainer, const IGameEntityDefinition& definition) const;

    int GetMaxLevel() const;
    bool CanUpgrade() const { return Level < GetMaxLevel(); }
    int GetPassiveAbilitySlotCount() const;
    /// What the next upgrade charges and applies, and so what screens must show. Null at the cap or the track's end.
    const UpgradeStage* NextStage(const IGameEntityDefinition& definition) const;

    void Fields(Archive& a);

private:
    /// Never saved, and a copy of the instance starts without it.
    struct Cache {
        Cache() = default;
        Cache(const Cache& /*other*/) {}
        Cache& operator=(const Cache& /*other*/) {
            container.reset();
            hasPassives = false;
            return *this;
        }

        std::shared_ptr<IStatContainer> container;
        bool hasPassives = false;
    };

    mutable Cache cache;
};

/// An owned copy of a tower.
class TowerInstanceData final : public GameEntityInstanceData {
public:
    TowerInstanceData() { Type = EntityType::Tower; }
};

/// An owned copy of a spell.
class SpellInstanceData final : public GameEntityInstanceData {
public:
    SpellInstanceData() { Type = EntityType::Spell; }
};

namespace InstanceIDGenerator {
/// "Archer_3fa85f64"
std::string Generate(std::string_view definitionID);
} // namespace InstanceIDGenerator

} // namespace orsk
