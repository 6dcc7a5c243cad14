/*
 * Sells further hands for a resource. RerollManager keeps the count, the limit and the price, and
 * GetRerollFailureReason turns them into one verdict. The button draws itself from that verdict
 * and, when pressed, asks for it again to choose between a reroll and an offer. Changes of the
 * count, of the remote values or of the player's resources come back as events that redraw the
 * button.
 */
#include "battle/cards/reroll.h"

#include "battle/cards/card_manager.h"
#include "battle/cards/reroll_offer.h"
#include "core/resources/resource_manager.h"
#include "engine/data/archive.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/online/remote_config_manager.h"
#include "progress/shop/shop_products.h"
#include "widgets/kit.h"

namespace orsk {

namespace {
// Sent from both places in TryReroll where payment fails, so that they count as one event.
constexpr const char* CannotPayEvent = "CORE:GAMEPLAY:REROLL:INSUFFICENTRESOURCES";
}

// The resource and its cost have to be in the asset. The limit and the offer may be left out and
// then keep the header's defaults.
void RerollConfig::Fields(Archive& a) {
    a.Require("rerollCostResource", rerollCostResource)("defaultRerollCost", defaultRerollCost);
    a("defaultMaxRerollsPerSession", defaultMaxRerollsPerSession)("offerProductID", offerProductID);
}

// A limit of -2 becomes 0, which means no rerolls at all.
void RerollConfig::Loaded() { defaultMaxRerollsPerSession = Max(defaultMaxRerollsPerSession, 0); }

void RerollConfig::Check(Problems& problems) const {
    problems.Require(rerollCostResource && defaultRerollCost > 0, "a reroll must cost something, or it cannot be paid");
    problems.Require(FindProduct(offerProductID) != nullptr, "the shop has no product '{0}'", offerProductID);
}

// The asset's values are taken at once, so a price and a limit stand before Started asks for the
// remote ones.
RerollManager::RerollManager(const RerollConfig& defaults)
    : config(defaults), currentRerollCost(defaults.defaultRerollCost),
      maxRerollsPerSession(defaults.defaultMaxRerollsPerSession) {}

void RerollManager::Started() {
    // Subscribing comes first and reading second: values fetched earlier are picked up by the
    // direct call, and later ones by the event.
    RemoteConfigManager::OnConfigFetched.Add(*this, &RerollManager::ApplyRemoteValues);
    ApplyRemoteValues();
}

void RerollManager::ApplyRemoteValues() {
    // The fallback is the asset's value and not the current one, so a key without a remote value
    // goes back to the asset's number.
    currentRerollCost = RemoteConfigManager::GetInt("reroll_cost", config->defaultRerollCost);
    maxRerollsPerSession = RemoteConfigManager::GetInt("max_reroll_per_session", config->defaultMaxRerollsPerSession);
    OnRerollAvailabilityChanged(CanReroll());
}

RerollFailureReason RerollManager::GetRerollFailureReason() const {
    // The limit is tested before the wallet. A player who has neither rerolls nor money left gets
    // LimitReached, and so is not offered a pack that could not be used on this hand. With 3 used
    // and a remote limit of 2, this holds too.
    if (currentRerollCount >= maxRerollsPerSession) {
        return RerollFailureReason::LimitReached;
    }
    return ResourceManager::Instance()->HasEnoughResource(GetRerollCostResource(), currentRerollCost)
               ? RerollFailureReason::Success
               : RerollFailureReason::InsufficientResources;
}

bool RerollManager::TryReroll() {
    if (!CanReroll()) {
        if (GetRerollFailureReason() == RerollFailureReason::InsufficientResources) {
            AnalyticsManager::Design(CannotPayEvent);
        }
        Log::Warning("[RerollManager] Cannot reroll: insufficient resources or limit reached.");
        return false;
    }
    // The check above takes nothing; Spend has the last word. The count rises only after it
    // succeeds, so a refused payment uses up no reroll.
    if (!ResourceManager::Instance()->Spend(GetRerollCostResource(), currentRerollCost, "card_reroll")) {
        AnalyticsManager::Design(CannotPayEvent);
        Log::Error("[RerollManager] Failed to spend resources for reroll.");
        return false;
    }
    SetCount(currentRerollCount + 1);
    AnalyticsManager::Design("CORE:GAMEPLAY:REROLL:SUCCESS");
    Log::Info("[RerollManager] Reroll successful. Remaining: {0}/{1}", GetRemainingRerolls(), maxRerollsPerSession);
    return true;
}

void RerollManager::ResetSession() { SetCount(0); }

// The count is stored before the events go out, because RefreshUI reads it back from the manager.
void RerollManager::SetCount(int count) {
    currentRerollCount = count;
    OnRerollCountChanged(currentRerollCount, maxRerollsPerSession);
    OnRerollAvailabilityChanged(CanReroll());
}

// Both managers have to exist by now. The wallet is watched as well, since taking the offered pack
// can make a reroll affordable without any change in the count.
void RerollButtonUI::Created() {
    RerollManager::Instance()->OnRerollAvailabilityChanged.Add(*this, &RerollButtonUI::RefreshUI);
    ResourceManager::Instance()->OnResourceUpdated.Add(*this, &RerollButtonUI::RefreshUI);
    rerollButton->Does(*this, &RerollButtonUI::HandleClick);
}

void RerollButtonUI::RefreshUI() {
    const RerollManager& rerolls = *RerollManager::Instance();
    const ResourceTypeSO* resource = rerolls.GetRerollCostResource();
    const RerollFailureReason reason = rerolls.GetRerollFailureReason();
    rerollButton->SetPrice(resource->resourceIcon, rerolls.GetCurrentRerollCost());
    // Someone who cannot pay sees an unaffordable price on a button that still works, since the
    // press has to reach HandleClick to open the offer. Only a spent limit disables it.
    rerollButton->SetAffordable(reason != RerollFailureReason::InsufficientResources);
    rerollButton->SetInteractable(reason != RerollFailureReason::LimitReached);
    walletText->SetText(ToText(ResourceManager::Instance()->GetResourceAmount(resource)));
    remainingText->SetText("{0} / {1}", rerolls.GetRemainingRerolls(), rerolls.GetMaxRerollsPerSession());
}

void RerollButtonUI::HandleClick() {
    switch (RerollManager::Instance()->GetRerollFailureReason()) {
    // Goes through the hand and not straight to TryReroll, so that paying and dealing stay
    // together.
    case RerollFailureReason::Success: CardManager::Instance()->RequestReroll(); break;
    case RerollFailureReason::LimitReached: Log::Warning("[RerollButtonUI] Reroll limit reached!"); break;
    case RerollFailureReason::InsufficientResources: ShowOfferPanel(); break;
    }
}

void RerollButtonUI::ShowOfferPanel() {
    // Keeps a second press from stacking one panel on another.
    CloseOfferPanel();
    // Hangs from the root and not from the row, which would lay it out among its pills. Hiding the
    // row therefore does not hide the panel, and Disabled has to close it.
    activeOfferPanel = AddRerollOffer(object.Root(), RerollManager::Instance()->GetOfferProductID());
    activeOfferPanel->ShowOffer([this] { CloseOfferPanel(); });
}

void RerollButtonUI::CloseOfferPanel() const {
    if (activeOfferPanel) {
        activeOfferPanel->object.Destroy();
    }
}

// The row has to stay inactive while it is put together: Enabled calls RefreshUI, which writes to
// the labels and the button that are assigned only further down.
RerollButtonUI& AddRerollButton(Object& parent) {
    Group& row = AddRow(parent, "RerollRow").CenteredAt(Anchor::Center, {0, -440}).Inactive();
    RerollButtonUI& ui = row.object.Add<RerollButtonUI>();
    const auto addTally = [&row](const std::string& name, Picture icon) -> Label& {
        Box& pill = AddPill(row, name).Width(210);
        AddIcon(pill, "Icon", icon);
        return AddLabel(pill, "Amount", {}, TextStyle::Strong).Flex();
    };
    ui.remainingText = addTally("RerollsLeft", "reroll");
    ui.rerollButton = AddPriceButton(row, "Reroll", "Reroll", Tone::Premium);
    ui.walletText = addTally("RerollWallet", RerollManager::Instance()->GetRerollCostResource()->resourceIcon);
    return ui;
}

} // namespace orsk
