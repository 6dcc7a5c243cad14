#pragma once

#include "core/rewards/reward_entry.h"
#include "engine/data/asset.h"
#include "engine/math/color.h"

namespace orsk {

class AssetTypes;
class Sprite;
struct IconAmount;

enum class ChestOpenType { Key, Time };
enum class KeyType { BronzeKey, SilverKey, GoldKey };

/// A kind of chest that unlocks in a slot.
class ChestDataSO final : public Asset {
public:
    /// The asset's name unless content gives another. It is also the id of the resource that stands for the chest.
    std::string chestID;
    Ref<const Sprite> icon;
    Ref<const Sprite> openedIcon;
    Color glowColor;
    ChestOpenType openType = ChestOpenType::Key;
    /// In seconds.
    float openDuration = 0;
    KeyType requiredKey = KeyType::BronzeKey;
    /// The resource that places this chest from the wallet, and that `StartUnlockWithKey` spends.
    Ref<const ResourceTypeSO> keyType;
    int keysRequired = 1;
    Ref<const ResourceTypeSO> diamondType;
    /// The seconds that one diamond takes off the countdown.
    int diamondPerSecond = 0;
    /// The diamonds that open it at once when no slot is free.
    int fixedOpenAmount = 0;

    const std::string& DisplayName() const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// One row of a chest's rewards. Each row is rolled on its own.
struct ChestRewardEntry {
    Ref<const ResourceTypeSO> resourceType;
    int minAmount = 1;
    int maxAmount = 1;
    /// From 0 to 1.
    float chance = 1;
    bool isGuaranteed = false;
    /// A designer's mark, which the rolls ignore.
    bool isNewUnlock = false;

    bool ShouldGrant() const;
    int RollAmount() const;

    void Fields(Archive& a);
};

/// What a kind of chest can pay.
class ChestRewardConfigSO final : public Asset {
public:
    std::string chestID;
    std::vector<ChestRewardEntry> rewards;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Rolls and pays the chests' reward tables.
class ChestRewardManager {
public:
    /// Null when the kind has no table.
    static const ChestRewardConfigSO* GetRewardConfig(std::string_view chestID);
    // Each pays the wallet, and returns what it paid.
    static std::vector<ResolvedReward> ReturnMyChestRewards(std::string_view chestID);
    static std::vector<IconAmount> GrantAndReturnRewards(std::string_view chestID);
};

void RegisterChestAssets(AssetTypes& types);

} // namespace orsk
