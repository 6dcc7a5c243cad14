#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Label;
class PriceButton;
class RewardItemUI;
class Widget;
struct DailyOfferSlotData;
struct SlotUnlockConfig;

/// The card of one daily offer: for sale, bought, or on display behind a lock.
class DailyOfferSlotUI final : public Component {
public:
    Ref<RewardItemUI> resourceTile;
    Ref<Label> resourceName, resourceAmountText;
    Ref<PriceButton> buyButton, unlockButton;
    Ref<Widget> lockOverlay, purchasedOverlay;

    void Setup(const DailyOfferSlotData& data, int index, const SlotUnlockConfig& unlockConfig);
    void OnBuyClicked() const;
    void OnUnlockClicked() const;

private:
    int slotIndex = 0;
};

DailyOfferSlotUI& AddDailyOfferSlot(Object& parent, std::string name);

} // namespace orsk
