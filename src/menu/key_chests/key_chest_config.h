#pragma once

#include "engine/data/asset.h"
#include "engine/math/color.h"

#include <string>
#include <vector>

namespace orsk {

class AssetTypes;
class ResourceTypeSO;
class Sprite;

/// One thing that a key chest may hold.
struct KeyChestRewardEntry {
    Ref<const ResourceTypeSO> resourceType;
    /// A weight. Those of a pool should add up to 100, so that they read as percentages.
    float dropChance = 100;
    bool useMinMax = false;
    int fixedAmount = 1;
    int minAmount = 1;
    int maxAmount = 3;
    /// While a pool has such a row, its other rows never drop.
    bool isGuaranteed = false;
    /// A designer's mark, which the roll ignores.
    bool showInPreview = true;

    void Fields(Archive& a);
};

/// What a key chest may hold. An opening pays one row.
class KeyChestRewardPoolSO final : public Asset {
public:
    std::vector<KeyChestRewardEntry> rewards;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// A chest of the shop, which opens at once for keys, an advert or diamonds.
class KeyChestConfigSO final : public Asset {
public:
    /// The asset's name unless content gives another. Saves count adverts by it.
    std::string chestID;
    Ref<const Sprite> chestIcon, openedIcon;
    /// Of its card, and of the light that breaks out of it.
    Color glow;
    std::string displayName;
    std::string description;

    Ref<const ResourceTypeSO> keyType;
    int keyCost = 1;
    bool canUnlockWithAd = false;
    /// Diamonds open it only while the keys are short.
    bool allowDiamondFallback = false;
    Ref<const ResourceTypeSO> diamondType;
    int diamondCost = 50;

    Ref<const KeyChestRewardPoolSO> rewardPool;

    // Of the wallet.
    bool HasKeys() const;
    bool HasDiamonds() const;
    bool IsPaidWith(const ResourceTypeSO& resource) const { return keyType == &resource || diamondType == &resource; }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

void RegisterKeyChestAssets(AssetTypes& types);

} // namespace orsk
