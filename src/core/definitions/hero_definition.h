#pragma once

#include "core/definitions/definition.h"

namespace orsk {

class AbilityStrategySO;
class PassiveAbilitySO;
class Template;

/// A hero's fighting stats before any level.
class HeroVitalDataSO final : public Asset {
public:
    std::string characterID;
    float MovementSpeed = 0;
    float AttackCooldown = 0;
    float Damage = 0;
    float Health = 0;
    /// How long a knock-out lasts.
    float ReviveTime = 0;
    float TurnSpeed = 0;
    /// Both how far the hero looks for enemies and how far it strikes.
    float AttackDistance = 0;
    float CritChance = 0;
    float CritAttackMultiplier = 0;
    int Awakening = 0;

    const std::string& CharacterID() const { return characterID; }

    void Fields(Archive& a) override;
};

/// One step of a hero's level track.
struct UpgradeInfo {
    std::vector<ResourceRequirement> ResourceRequirements;
    float NewHealthIncrease = 0;
    float NewDamageIncrease = 0;
    float NewCritChanceIncrease = 0;
    float NewCritMultiplierIncrease = 0;

    void Fields(Archive& a);
};

/// A hero's level track. A hero of level L has steps 0 to L - 1 in its stats, and step L comes next.
class HeroUpgradeStagesSO final : public Asset {
public:
    std::vector<UpgradeInfo> UpgradeStages = std::vector<UpgradeInfo>(5);

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// A perk, and the shards that awaken it.
struct PassiveUpgradeInfo {
    int requiredShard = 0;
    Ref<PassiveAbilitySO> passiveAbility;

    void Fields(Archive& a);
};

/// A table of perks by the shards that they need.
class HeroPassiveUpgradeStagesSO final : public Asset {
public:
    std::vector<PassiveUpgradeInfo> PassiveUpgradeStages;

    void Fields(Archive& a) override;
};

/// A hero's own ability and its cooldown.
struct HeroActiveAbilityData {
    Ref<AbilityStrategySO> heroAbilitySO;
    float Cooldown = 0;

    void Fields(Archive& a);
};

/// An ability, and the hero level that unlocks it.
struct AbilityUnlock {
    int UnlockLevel = 0;
    Ref<AbilityStrategySO> Ability;

    void Fields(Archive& a);
};

/// A hero's abilities by the level that unlocks them.
class HeroAbilitySO final : public Asset {
public:
    std::string AbilityName;
    std::string AbilityDescription;
    Ref<const Sprite> AbilityIcon;
    std::vector<AbilityUnlock> Abilities;

    void Fields(Archive& a) override;
};

/// A weighted list of heroes.
class HeroListSO final : public Asset {
public:
    struct ShardHeroItem {
        std::string heroID;
        int weight = 0;

        void Fields(Archive& a);
    };

    std::vector<ShardHeroItem> heroItems;

    void Fields(Archive& a) override;
};

/// One hero. The player's progress with it is a `HeroSaveData` under the same id.
class HeroInnitSO final : public Asset, public IGameEntityDefinition {
public:
    /// The asset's name unless content gives another.
    std::string HeroID;
    std::string HeroName;
    std::string HeroDescription;
    Color heroNameColor{1, 1, 1, 1};
    RarityType rarity = RarityType::Common;
    int RequiredLevel = 0;

    Ref<const Sprite> HeroCollectionPortreSprite;
    // Each is the portrait unless content gives another.
    Ref<const Sprite> HeroEquipSprite;
    Ref<const Sprite> HeroGeneralUpgradeSprite;
    Ref<const Sprite> HeroCardIconSprite;
    Ref<const Sprite> heroInGameCardSprite;
    Ref<const Sprite> heroInfoPanelSprite;
    Ref<const Sprite> heroUpgradeCenterSprite;

    Ref<const Sprite> heroBackgroundSprite;
    Ref<const Sprite> heroCardBackgroundSprite;

    /// The unit that a level spawns, and its buttons.
    Ref<const Template> HeroPrefab;
    Ref<const Template> HeroUIPrefab;

    Ref<const HeroVitalDataSO> heroVitalDataSO;
    Ref<const HeroUpgradeStagesSO> heroStatUpgradeStagesSO;
    Ref<const HeroPassiveUpgradeStagesSO> heroPassiveUpgradeStagesSO;
    Ref<const HeroAbilitySO> heroAbilitySO;
    orsk::HeroActiveAbilityData HeroActiveAbilityData;
    /// One perk for each step of awakening, in order.
    std::vector<Ref<PassiveAbilitySO>> passiveAbilities;

    /// Spent to unlock the hero and to awaken it.
    Ref<const ResourceTypeSO> heroShard;
    int requiredShardCost = 0;
    StatMap powerMultipliers;

    const std::string& ID() const override { return HeroID; }
    const Sprite* Icon() const override { return HeroCollectionPortreSprite; }
    RarityType definitionRarity() const override { return rarity; }
    EntityType Type() const override { return EntityType::Hero; }
    /// The level track in the form that towers and spells have. It is rebuilt by each call.
    const std::vector<UpgradeStage>& UpgradeStages() const override;
    const std::string& Name() const override { return HeroName; }
    const std::string& Description() const override { return HeroDescription; }
    RarityType BaseRarity() const override { return rarity; }
    /// Always empty: heroes have perks instead.
    const Passives& InnatePassiveAbilities() const override;
    const StatMap& PowerMultipliers() const override { return powerMultipliers; }
    const Sprite* GetIcon(IconContext context) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    mutable std::vector<UpgradeStage> entityStages;
};

/// The working stats of a hero in the menu, which start from its definition at level 0.
struct HeroRuntimeData {
    HeroRuntimeData() = default;
    explicit HeroRuntimeData(const HeroInnitSO* heroInnit);

    int CurrentLevel = 0;
    float Health = 0;
    float Damage = 0;
    float CritChance = 0;
    float CritMultiplier = 0;
    std::string ActiveAbilityID;
    float MovementSpeed = 0;
    float AttackCooldown = 0;
    float ReviveTime = 0;
    float TurnSpeed = 0;
    float AttackDistance = 0;
    Ref<AbilityStrategySO> ActiveAbility;
    int AwakeningLevel = 0;

    /// Raises the level by one and adds the step's increases.
    void ApplyUpgrade(const UpgradeInfo& upgradeInfo);
    void ApplyAwakening() { ++AwakeningLevel; }
};

} // namespace orsk
