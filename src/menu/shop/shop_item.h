#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <functional>

namespace orsk {

class CardFace;
class Chip;
class IAdService;
class KeyChestConfigSO;
class PriceButton;
class ResourceTypeSO;
class ShopProductBaseSO;
class ShopSingleProductSO;
class ToneButton;
class Widget;

enum class ShopItemType { FreeReward, RewardedAd, DiamondPurchase, KeyChest };

/// What every card of a shop has: a face, a tile for each thing that it pays, and a button.
class ShopCard : public Component {
public:
    Ref<CardFace> face;
    Ref<Widget> rewardsParent;
    Ref<PriceButton> buyButton;

    /// For a product or pack that can be taken again and again.
    void SetupUnlimited(const ShopProductBaseSO& product);
    void PopulateRewardsPreview(const ShopProductBaseSO& product) const;
    void ClearRewardsPreview() const;

protected:
    void Dress(const ShopProductBaseSO& product) const;
};

/// The card of a pack, which needs no more than that.
class PackItemUI final : public ShopCard {};

/// The card of a gift, the reward for an advert, a ware sold for diamonds, or a key chest.
class ShopItemUI final : public ShopCard {
public:
    /// In each window of a timed shop.
    static constexpr int MaxAdUses = 2;

    Ref<Widget> purchasedOverlay;
    // Only a chest's card shows these.
    Ref<PriceButton> keyButton, diamondButton;
    Ref<ToneButton> adButton;
    Ref<Chip> chestAdCountText;

    ShopItemType itemType = ShopItemType::FreeReward;

    /// `onClick` runs before the card's own step. For an advert it is all that a press does.
    void Setup(const ShopSingleProductSO& productData, ShopItemType type, std::function<void()> onClick = {});
    void SetupChest(const KeyChestConfigSO& config, IAdService* ads);

    /// Off, it lies under the purchased overlay.
    void SetInteractable(bool value);
    void SetUsesRemaining(int used, int max);
    void RefreshChestButtonStates();

private:
    void Update() override;
    bool CanAfford() const;
    void ClaimFreeReward();
    void BuyWithDiamonds();
    void OnChestKeyButtonClicked();
    void OnChestAdButtonClicked();
    void OnChestDiamondButtonClicked();

    Ref<const ShopSingleProductSO> ProductData;
    Ref<const KeyChestConfigSO> chestConfig;
    Ref<IAdService> adService;
};

// Blank cards in a frame of that colour.
PackItemUI& AddPackCard(Object& parent, std::string name, Color frame);
ShopItemUI& AddShopCard(Object& parent, std::string name, Color frame);
/// Dims its parent under a tick: what was there has been taken. Hidden at first.
Widget& AddPurchasedOverlay(Object& parent);

} // namespace orsk
