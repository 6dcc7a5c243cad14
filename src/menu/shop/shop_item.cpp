/*
 * Builds the shop's cards and carries out what their buttons do. AddBlankCard makes the frame, the
 * row of rewards and the price button that both kinds of card share; Dress fills them from a
 * product, and each setup then adds its own action to the button. A ShopItemUI is a free reward,
 * an advert, a diamond purchase or a chest, as itemType says. The single products are granted,
 * shown and saved here, while the opening of a chest is left to KeyChestManager.
 */
#include "menu/shop/shop_item.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "menu/key_chests/key_chest_config.h"
#include "menu/key_chests/key_chest_manager.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/shop/shop_products.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_popup.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {

namespace {

const ResourceTypeSO* Diamond() { return ResourceManager::Instance()->GetByID(ResourceIds::Diamond); }

void ReportPurchase(const ResourceTypeSO& bought, std::string_view outcome) {
    const std::string& name = bought.resourceName;
    // Gold is reported as "IAP:SHOP:GOLD:BuySucceed", but a resource named "Energy" as
    // "IAP:SHOP:DIAMOND_PURCHASE:Energy:BuySucceed", one level deeper. The test is on
    // resourceName, so renaming the resource changes the event.
    std::string ware = "DIAMOND_PURCHASE:" + name;
    if (name == "Shard" || name == "Gold") {
        ware = name == "Gold" ? "GOLD" : "SHARD";
    }
    AnalyticsManager::Design(Format("IAP:SHOP:{0}:{1}", ware, outcome));
}

template <class Card> Card& AddBlankCard(Object& parent, std::string name, Color frame) {
    const Theme& theme = Theme::Get();
    CardFace& face = AddCard(parent, std::move(name)).Sized(400, 680);
    face.frameColor = frame;
    // Hidden for products, which are set without a description; SetupChest shows it for a chest
    // that has one.
    face.sheet.SetActive(false);
    face.sheet.SetFlex(0);
    face.sheet.Height(130);
    face.description.FontSize(theme.Of(TextStyle::Small).size);
    face.footer.Column(theme.smallGap).FillWidth();
    // Its buttons buy; the card around them is only a frame, and does not sink or click under a tap.
    face.SetEnabled(false);

    auto& card = face.object.Add<Card>();
    card.face = face;
    card.rewardsParent = AddRow(face.footer, "Contents").Gap(theme.smallGap).Height(156);
    card.buyButton = AddPriceButton(face.footer, "Buy").FillWidth();
    return card;
}

} // namespace

void ShopCard::SetupUnlimited(const ShopProductBaseSO& product) {
    Dress(product);
    // The action holds the product by its own Ref, as it runs long after this call has returned.
    // Nothing here disables the button, so the product can be taken again and again.
    buyButton->OnClick.Add(*this, [taken = Ref(product)] {
        TakeProduct(*taken);
        ShowRewards(taken->Contents());
    });
}

void ShopCard::Dress(const ShopProductBaseSO& product) const {
    face->Set(product.ProductName, product.ProductIcon, {});
    // Clearing the old actions keeps a card that is set up again from granting twice. It also
    // means that a setup must call Dress before it adds its own. The free label is a default that
    // the advert and diamond cards replace.
    buyButton->SetPrice(nullptr, FreeLabel).OnClick.Clear();
    PopulateRewardsPreview(product);
}

void ShopCard::PopulateRewardsPreview(const ShopProductBaseSO& product) const {
    // Without this, the tiles of an earlier setup would stay beside the new ones.
    ClearRewardsPreview();
    const std::vector<RewardEntry> rows = product.Contents();
    for (const RewardEntry& row : rows) {
        // Two tiles of 136 take 272 of the card's width of 400, but three would need 408. From
        // three on they are 108 wide, so three take 324 before the gaps.
        AddRewardItem(*rewardsParent, *row.resourceType, row.amount).tile->Sized(Count(rows) > 2 ? 108 : 136);
    }
}

void ShopCard::ClearRewardsPreview() const { rewardsParent->object.DestroyChildren(); }

void ShopItemUI::Setup(const ShopSingleProductSO& productData, ShopItemType type, std::function<void()> onClick) {
    ProductData = productData;
    itemType = type;
    Dress(productData);
    // A product without a name is titled by what it holds, such as "500 Gold".
    if (productData.ProductName.empty()) {
        face->title.SetText("{0} {1}", productData.amount, productData.resourceType->resourceName);
    }
    // For an advert card this is the only action that gets added, so its caller has to pass one
    // that shows the advert and grants the reward.
    if (onClick) {
        buyButton->OnClick.Add(*this, std::move(onClick));
    }
    if (type == ShopItemType::FreeReward) {
        buyButton->OnClick.Add(*this, &ShopItemUI::ClaimFreeReward);
    } else if (type == ShopItemType::RewardedAd) {
        buyButton->SetTone(Tone::Magic);
        // Shows every use as still open until the caller reports the real number.
        SetUsesRemaining(0, MaxAdUses);
    } else {
        buyButton->SetPrice(Diamond()->resourceIcon, productData.DiamondPrice()).SetTone(Tone::Premium);
        buyButton->OnClick.Add(*this, &ShopItemUI::BuyWithDiamonds);
        buyButton->SetAffordable(CanAfford()).SetInteractable(CanAfford());
    }
}

// For a ware that is used up or back again: the overlay is shown exactly while the button is off.
void ShopItemUI::SetInteractable(bool value) {
    buyButton->SetInteractable(value);
    purchasedOverlay->SetActive(!value);
}

void ShopItemUI::SetUsesRemaining(int used, int max) {
    // A damaged record may say any number of uses.
    const int remaining = max - Clamp(used, 0, max);
    // With a maximum of 3, one use gives "Watch Ad (2/3)". Five recorded uses count as 3, which
    // leaves 0 and closes the card.
    buyButton->SetPrice("advert", Format("Watch Ad ({0}/{1})", remaining, max));
    SetInteractable(remaining > 0);
}

void ShopItemUI::Update() {
    // Diamonds can be earned or spent elsewhere while the card is on show, so the button follows
    // the wallet at each update. For this type the wallet alone decides: a value given through
    // SetInteractable is soon overwritten.
    if (itemType == ShopItemType::DiamondPurchase) {
        buyButton->SetAffordable(CanAfford()).SetInteractable(CanAfford());
    }
}

bool ShopItemUI::CanAfford() const {
    return ResourceManager::Instance()->HasEnoughResource(Diamond(), ProductData->DiamondPrice());
}

void ShopItemUI::ClaimFreeReward() {
    ProductData->Grant("freeReward");
    ShowRewards(ProductData->Contents());
    SaveProgress();
    // Only the button is switched off; the overlay stays as it was, unlike with SetInteractable.
    buyButton->SetInteractable(false);
}

void ShopItemUI::BuyWithDiamonds() {
    // Asked again at the press, because the button's state dates from the last update. A refusal
    // is reported to the analytics too.
    if (!CanAfford()) {
        ReportPurchase(*ProductData->resourceType, "InsufficientFunds");
        Log::Info("Not enough diamonds!");
        return;
    }
    // Kept by name until the method returns, so its scope covers the payment, the grant and the
    // save.
    const PurchaseScope purchase;
    // This reason and the one for the grant are the same for every ware; ReportPurchase tells
    // which resource was bought.
    ResourceManager::Instance()->Spend(Diamond(), ProductData->DiamondPrice(), "spendingDiamondsForShards");
    ProductData->Grant("buyingShards");
    ShowRewards(ProductData->Contents());
    SaveProgress();
    ReportPurchase(*ProductData->resourceType, "BuySucceed");
    Log::Info("Purchased with diamonds: -{0}+{1}", ProductData->ProductPrice, ProductData->amount);
}

void ShopItemUI::SetupChest(const KeyChestConfigSO& config, IAdService* ads) {
    chestConfig = config;
    adService = ads;
    itemType = ShopItemType::KeyChest;
    face->Set(config.displayName, config.chestIcon, config.description);
    face->sheet.SetActive(!config.description.empty());
    // The preview and the price button serve products only. A chest uses its three own buttons,
    // which exist on cards made by AddShopCard.
    rewardsParent->SetActive(false);
    buyButton->SetActive(false);

    // To be called once for a card: these actions are added to the buttons without clearing
    // earlier ones. chestConfig is already set, and the handlers dereference it.
    keyButton->OnClick.Add(*this, &ShopItemUI::OnChestKeyButtonClicked);
    diamondButton->OnClick.Add(*this, &ShopItemUI::OnChestDiamondButtonClicked);
    adButton->OnClick.Add(*this, &ShopItemUI::OnChestAdButtonClicked);
    RefreshChestButtonStates();
}

void ShopItemUI::RefreshChestButtonStates() {
    // Does nothing on a card that holds no chest, so it can be called on a card of any type.
    if (!chestConfig) {
        return;
    }
    const KeyChestConfigSO& chest = *chestConfig;
    const bool hasKeys = chest.HasKeys();
    // The key and diamond buttons take turns in one place. With one key of the two needed, a chest
    // that allows the fallback shows its diamond price; one that does not keeps the key button,
    // switched off, with "1 / 2" and the 1 in red.
    const bool forDiamonds = chest.allowDiamondFallback && !hasKeys;
    const int keys = ResourceManager::Instance()->GetResourceAmount(chest.keyType);
    keyButton->SetActive(!forDiamonds);
    keyButton->SetInteractable(hasKeys);
    keyButton->SetPrice(chest.keyType->resourceIcon,
                        Format(hasKeys ? "{0} / {1}" : "<color=red>{0}</color> / {1}", keys, chest.keyCost));

    diamondButton->SetActive(forDiamonds);
    if (forDiamonds) {
        diamondButton->SetPrice(chest.diamondType->resourceIcon, chest.diamondCost);
        diamondButton->SetAffordable(chest.HasDiamonds()).SetInteractable(chest.HasDiamonds());
    }

    const int adverts = KeyChestManager::GetRemainingChestAdCount(chest.chestID);
    adButton->SetActive(chest.canUnlockWithAd);
    // Without an advert service the button still shows how many adverts are left, but cannot be
    // pressed.
    adButton->SetInteractable(adService && adverts > 0);
    adButton->SetText(adverts > 0 ? Format("WATCH AD ({0})", adverts) : "LIMIT REACHED");
    chestAdCountText->SetActive(chest.canUnlockWithAd);
    chestAdCountText->label.SetText(ToText(adverts));
}

void ShopItemUI::OnChestKeyButtonClicked() { KeyChestManager::Instance()->OpenChestWithKey(*chestConfig); }

void ShopItemUI::OnChestDiamondButtonClicked() { KeyChestManager::Instance()->OpenChestWithDiamond(*chestConfig); }

void ShopItemUI::OnChestAdButtonClicked() {
    KeyChestManager::Instance()->OpenChestWithAd(*chestConfig);
    RefreshChestButtonStates();
}

PackItemUI& AddPackCard(Object& parent, std::string name, Color frame) {
    return AddBlankCard<PackItemUI>(parent, std::move(name), frame);
}

ShopItemUI& AddShopCard(Object& parent, std::string name, Color frame) {
    auto& card = AddBlankCard<ShopItemUI>(parent, std::move(name), frame);
    CardFace& face = *card.face;
    // The chest's buttons and the advert count start hidden, so a product card never shows them;
    // RefreshChestButtonStates turns on those that a chest needs.
    card.adButton = AddButton(face.footer, "Advert", {}, Tone::Magic).FillWidth().Inactive();
    card.keyButton = AddPriceButton(face.footer, "Key").FillWidth().Inactive();
    card.diamondButton = AddPriceButton(face.footer, "Diamonds", {}, Tone::Premium).FillWidth().Inactive();
    card.chestAdCountText = AddChip(face.picture, "AdvertsLeft", {}, Tone::Magic).At(Anchor::TopRight).Inactive();
    card.chestAdCountText->Row(4);
    // Moves the icon ahead of the chip's own label, so it stands before the number.
    AddIcon(*card.chestAdCountText, "Icon", "advert", 40).object.SetAsFirstSibling();
    card.purchasedOverlay = AddPurchasedOverlay(face);
    return card;
}

// Starts hidden, and the owner of the card switches it on. The daily offers use it as well and
// move the tick to the right through its layout.
Widget& AddPurchasedOverlay(Object& parent) {
    const Theme& theme = Theme::Get();
    Box& overlay = AddBox(parent, "Purchased", {.top = theme.dim.WithAlpha(0.6f), .radius = theme.radius * 1.4f});
    AddIcon(overlay, "Tick", "check", 140);
    return overlay.Cover().Inactive();
}

} // namespace orsk
