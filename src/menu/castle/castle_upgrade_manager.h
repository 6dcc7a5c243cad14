#pragma once

#include "core/resources/resource_type.h"
#include "core/save/save_records.h"
#include "engine/scene/singleton.h"

namespace orsk {

class AssetTypes;

/// What a stage of the castle asks for, a player level and a price, and how much it adds.
struct CastleUpgradeStage {
    int requiredPlayerLevel = 0;
    std::vector<ResourceRequirement> costs;
    /// In the stat's own unit.
    float valueIncrease = 0;

    void Fields(Archive& a);
};

/// One step of the castle's track, which raises one stat by a flat amount.
class CastleUpgradeStageSO final : public Asset {
public:
    CastleUpgradeType upgradeType = CastleUpgradeType::Damage;
    /// Its label: the type's name unless content gives another.
    std::string upgradeID;
    Ref<const Sprite> lockedicon;
    Ref<const Sprite> typeicon;
    Ref<const Sprite> unlockedicon;
    CastleUpgradeStage stageData;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

using CastleStages = std::vector<Ref<const CastleUpgradeStageSO>>;

/// The stages in the order in which they are bought. Saves hold a count of them. The asset is "CastleUpgrades".
class CastleUpgradeTrack final : public Asset {
public:
    CastleStages stages;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Sells the castle's stages. The totals go into the player's record, where a level's castle finds them.
class CastleUpgradeManager final : public Singleton<CastleUpgradeManager> {
public:
    struct Increases {
        float damage = 0;
        float range = 0;
        float health = 0;
    };

    CastleStages upgradeDefinitions;
    /// After every purchase.
    Event<> OnUpgraded;

    /// Null when the whole track is bought.
    const CastleUpgradeStageSO* NextStage() const;
    /// Whether the player has the level and the price of the next stage.
    bool CanUpgradeNext() const { return CanBuy(NextStage()); }
    bool CanUpgradeAny() const { return CanUpgradeNext(); }
    /// The same for the track's *first* stage of that id and type.
    bool CanUpgrade(std::string_view upgradeID, CastleUpgradeType type) const;

    /// The stages of one type, by the level that they require.
    CastleStages GetStagesForUpgrade(CastleUpgradeType type) const;
    /// The first stage of a type; null when it has none.
    const CastleUpgradeStageSO* GetUpgradeStage(CastleUpgradeType type) const;
    static int GetCurrentLevel(CastleUpgradeType type);
    /// What the bought stages add, by the track as it is now.
    Increases GetTotalIncreases() const;

    // Each pays and saves. Testing the player's level is left to the caller.
    void Upgrade(CastleUpgradeType type);
    void UpgradeNext();

private:
    static bool CanBuy(const CastleUpgradeStageSO* stage);
    float TotalIncrease(CastleUpgradeType type) const;
    void Buy(const CastleUpgradeStageSO& stage);
};

void RegisterCastleUpgradeAssets(AssetTypes& types);

} // namespace orsk
