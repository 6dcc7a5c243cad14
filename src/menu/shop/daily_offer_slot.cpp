/*
 * Builds the card of one daily offer and fills it from a saved slot and that slot's unlock rule.
 * AddDailyOfferSlot makes the parts that Setup writes to, so it comes first. The card decides
 * nothing about a sale: its two buttons pass the index kept by Setup to DailyOffersManager.
 */
#include "menu/shop/daily_offer_slot.h"

#include "core/resources/resource_manager.h"
#include "menu/shop/daily_offers.h"
#include "menu/shop/shop_item.h"
#include "widgets/kit.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {

void DailyOfferSlotUI::Setup(const DailyOfferSlotData& data, int index, const SlotUnlockConfig& unlockConfig) {
    const ResourceManager& wallet = *ResourceManager::Instance();
    // The ids of the resource and of the currency must both be known to the wallet, as the results
    // are dereferenced at once. DailyOffersManager::IsSlotValid tests exactly these two.
    const ResourceTypeSO& offered = *wallet.GetByID(data.offeredResourceID);
    const auto showPrice = [&wallet](PriceButton& button, const ResourceTypeSO& currency, int price) {
        button.SetPrice(currency.resourceIcon, price);
        // A price beyond the wallet only marks the button. The manager checks the wallet again on
        // a press and warns the player.
        if (!wallet.HasEnoughResource(&currency, price)) {
            button.SetAffordable(false).SetTone(Tone::Neutral);
        }
    };
    slotIndex = index;
    resourceTile->SetupIcon(offered.resourceIcon, data.amount, &offered);
    // The amount stands in the column of words instead, as "x5" for five.
    resourceTile->tile->amount.SetActive(false);
    resourceName->SetText(offered.resourceName);
    resourceAmountText->SetText("x{0}", data.amount);
    showPrice(*buyButton, *wallet.GetByID(data.currencyType), data.price);
    showPrice(*unlockButton, unlockConfig.Currency(), unlockConfig.unlockPrice);

    lockOverlay->SetActive(!data.isUnlocked);
    purchasedOverlay->SetActive(data.isPurchased);
    // An open slot that is not bought shows this button; a locked or bought one shows its overlay
    // instead.
    buyButton->SetActive(data.isUnlocked && !data.isPurchased);
}

void DailyOfferSlotUI::OnBuyClicked() const { DailyOffersManager::Instance()->PurchaseOffer(slotIndex); }

void DailyOfferSlotUI::OnUnlockClicked() const { DailyOffersManager::Instance()->UnlockSlot(slotIndex); }

DailyOfferSlotUI& AddDailyOfferSlot(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    constexpr float ButtonWidth = 290;
    Box& plate = AddPlate(parent, std::move(name)).Row(theme.padding);
    auto& slot = plate.object.Add<DailyOfferSlotUI>();
    slot.resourceTile = AddRewardItem(plate);
    Group& words = AddColumn(plate, "Words").Flex().Align(Anchor::Left).Gap(0);
    slot.resourceName = AddParagraph(words, "Name", {}, TextStyle::Strong).AlignLeft();
    slot.resourceAmountText = AddLabel(words, "Amount", {}, TextStyle::Heading);
    // The group around the button has the fixed width and stays active when Setup hides the
    // button, so the words keep their place.
    slot.buyButton = AddPriceButton(AddGroup(plate, "Price").Width(ButtonWidth), "Buy").FillWidth();
    slot.buyButton->Does(slot, &DailyOfferSlotUI::OnBuyClicked);

    slot.purchasedOverlay = AddPurchasedOverlay(plate);
    slot.purchasedOverlay->EditLayout() = {.flow = Flow::Row, .padding = {100, 0}, .align = Anchor::Right};

    Box& lock = AddBox(plate, "Lock", {.top = theme.dim.WithAlpha(0.4f), .radius = theme.radius});
    slot.lockOverlay = lock.Cover().Row().Align(Anchor::Right).Padding(theme.padding);
    // The button lies inside the lock's box, so hiding lockOverlay hides it too.
    slot.unlockButton = AddPriceButton(lock, "Unlock", {}, Tone::Action).Width(ButtonWidth);
    slot.unlockButton->WithIcon("lock").Does(slot, &DailyOfferSlotUI::OnUnlockClicked);
    return slot;
}

} // namespace orsk
