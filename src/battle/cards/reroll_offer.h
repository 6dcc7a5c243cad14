#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace orsk {

class Dialog;
class Image;
class Label;

/// Offers a pack of the shop to a player who cannot pay for a reroll.
class RerollOfferPanel final : public Component {
public:
    Ref<Dialog> panelRoot;
    Ref<Image> productIcon;
    Ref<Label> productName;
    std::string targetProductID;

    /// Either button runs the action. The reroll itself takes another press.
    void ShowOffer(std::function<void()> onCloseCallback);
    void HideOffer();
    void OnPurchaseClicked();
    void OnCloseClicked();

private:
    void Close();

    std::function<void()> onClose;
};

/// Hidden until `ShowOffer`.
RerollOfferPanel& AddRerollOffer(Object& canvas, std::string productID);

} // namespace orsk
