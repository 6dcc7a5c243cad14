#pragma once

#include "core/definitions/entity_type.h"
#include "core/upgrades/upgrade_stage.h"

#include <optional>

namespace orsk {

class EntityPassiveAbilitySO;

/// What every tower, hero, ability and card definition has.
class IDefinition {
public:
    virtual ~IDefinition() = default;

    /// Unique within its kind.
    virtual const std::string& ID() const = 0;
    virtual const Sprite* Icon() const = 0;
    virtual RarityType definitionRarity() const = 0;
};

/// A definition of something that the player collects: a tower, a hero or a spell.
class IGameEntityDefinition : public virtual IDefinition {
public:
    using Passives = std::vector<Ref<const EntityPassiveAbilitySO>>;

    virtual EntityType Type() const = 0;
    virtual const std::vector<UpgradeStage>& UpgradeStages() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual RarityType BaseRarity() const = 0;
    virtual const Passives& InnatePassiveAbilities() const = 0;
    /// The weights of the power rating.
    virtual const StatMap& PowerMultipliers() const = 0;
};

/// What tower and spell definitions share: they are owned as instances, which are upgraded and merged.
class InstancedDefinition : public IGameEntityDefinition {
public:
    /// Generated from `ParametricConfig` as the content loads, unless it is written out.
    std::vector<UpgradeStage> GameEntityUpgradeStages;
    std::optional<ParametricUpgradeConfig> ParametricConfig;
    RarityType baseRarity = RarityType::Common;
    Passives innatePassiveAbilities;
    StatMap powerMultipliers;

    const std::vector<UpgradeStage>& UpgradeStages() const final { return GameEntityUpgradeStages; }
    RarityType BaseRarity() const final { return baseRarity; }
    const Passives& InnatePassiveAbilities() const final { return innatePassiveAbilities; }
    const StatMap& PowerMultipliers() const final { return powerMultipliers; }

    /// The stats that a new instance starts with. Every concrete kind overrides this.
    virtual StatMap GetInitializationStats() const;
    /// Replaces `GameEntityUpgradeStages` with those of `ParametricConfig`.
    void GenerateUpgradeStages();

protected:
    void TrackFields(Archive& a);
    void FillTrack();
    void CheckTrack(Problems& problems) const;
};

/// "ArcherTowerScroll": the resource with which instances of a tower or spell are upgraded.
std::string ScrollResourceID(std::string_view definitionID, EntityType type);

} // namespace orsk
