/*
 * Offers a shop product in a dialog and tells its opener when that dialog is closed.
 * AddRerollOffer builds and wires it, ShowOffer fills in the product and stores the callback, and
 * both buttons end in Close. ShowOffer has to come before either button is pressed, because Close
 * calls the stored callback without testing it.
 */
#include "battle/cards/reroll_offer.h"

#include "battle/cards/reroll.h"
#include "engine/audio/audio.h"
#include "progress/shop/shop_products.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

void RerollOfferPanel::ShowOffer(std::function<void()> onCloseCallback) {
    onClose = std::move(onCloseCallback);
    // For an unknown product the panel still opens, with the icon it was built with and a fixed
    // name.
    if (const ShopProductBaseSO* product = FindProduct(targetProductID)) {
        productIcon->SetSprite(product->ProductIcon.Get());
        productName->SetText(product->ProductName);
    } else {
        Log::Warning("[RerollOfferPanel] Product not found: {0}", targetProductID);
        productName->SetText("100 Diamonds");
    }
    panelRoot->Open();
    Log::Info("[RerollOfferPanel] Offer panel shown");
}

// Drops the callback without running it; telling the opener is left to Close.
void RerollOfferPanel::HideOffer() {
    panelRoot->Close();
    onClose = nullptr;
    Log::Info("[RerollOfferPanel] Offer panel hidden");
}

void RerollOfferPanel::OnPurchaseClicked() {
    Log::Info("[RerollOfferPanel] Purchase button clicked for product: {0}", targetProductID);
    // An unknown product gives nothing and plays no sound, but the panel closes all the same.
    if (const ShopProductBaseSO* product = FindProduct(targetProductID)) {
        TakeProduct(*product);
        Audio::Play("Reward");
    }
    Close();
}

void RerollOfferPanel::OnCloseClicked() {
    Log::Info("[RerollOfferPanel] Close button clicked");
    Close();
}

void RerollOfferPanel::Close() {
    // Copied first, because HideOffer clears the member. The call comes last, since the reroll
    // button's callback destroys this panel's object.
    const std::function<void()> closed = onClose;
    HideOffer();
    closed();
}

RerollOfferPanel& AddRerollOffer(Object& canvas, std::string productID) {
    const Theme& theme = Theme::Get();
    Dialog& dialog = AddDialog(canvas, "RerollOffer", "Need Diamonds?", 860);
    dialog.SetSortOrder(Order::Popup);
    auto& panel = dialog.object.Add<RerollOfferPanel>();
    panel.panelRoot = dialog;
    panel.targetProductID = std::move(productID);

    Group& art = AddGroup(dialog.body, "Art").Sized(340);
    AddHalo(art, theme.Of(Tone::Premium)).Cover(-40);
    panel.productIcon = AddIcon(art, "Icon", "diamond", 260);
    panel.productName = AddLabel(dialog.body, "Product", {}, TextStyle::Title);
    AddParagraph(dialog.body, "Hint", "Take them, then reroll your hand.", TextStyle::Muted);
    AddButton(dialog.footer, "Take", FreeLabel, Tone::Confirm)
        .Large()
        .Does(panel, &RerollOfferPanel::OnPurchaseClicked);
    dialog.ClosedBy(panel, &RerollOfferPanel::OnCloseClicked);
    return panel;
}

} // namespace orsk
