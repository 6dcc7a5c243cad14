/*
 * Chooses which offer to present and carries out taking it and claiming its later days. The
 * selector filters the offers by the player's record and ranks the rest. Take pays a single offer
 * or day 1 and, for a multi-day one, opens a progress record; ClaimDueDay then moves that record
 * on until the last day removes it. The id in purchasedOfferIds outlives the record and marks the
 * offer as used up.
 */
#include "menu/offers/offer_manager.h"

#include "core/rewards/reward_pipeline.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/time/clock.h"
#include "widgets/rewards/reward_popup.h"

#include <algorithm>
#include <tuple>

namespace orsk {

const OfferDefinitionSO* OfferSelector::SelectBestOffer(PlayerSegment segment, const PlayerSaveData& save,
                                                        OfferList offers) {
    // The list came by value, so erasing from it leaves the caller's own untouched.
    std::erase_if(offers, [&](const OfferDefinitionSO* offer) { return !IsEligible(*offer, segment, save); });
    const auto best = std::ranges::min_element(offers, {}, [segment](const OfferDefinitionSO* offer) {
        // The smallest tuple wins, so the score is negated. For a whale, an offer made for whales
        // gives -2 and one for everybody -1, so the first wins even at a higher price. On a full
        // tie the earlier in the list is kept.
        return std::tuple(-ScoreSegmentMatch(*offer, segment), offer->ProductPrice, offer->minPlayerLevel);
    });
    return best == offers.end() ? nullptr : best->Get();
}

bool OfferSelector::IsEligible(const OfferDefinitionSO& offer, PlayerSegment segment, const PlayerSaveData& save) {
    // A running record overrides every test below. Otherwise a showOnce offer, marked as purchased
    // on day 1, could never come back for days 2 and 3.
    if (const auto* progress = save.multiDayOffers.Find(offer.ProductID); progress && offer.IsMultiDay()) {
        return OfferManager::IsDue(*progress);
    }
    const bool starter = segment == PlayerSegment::Starter && save.tutorialMetaCompleted;
    const bool usedUp =
        (offer.showOnce || offer.disableIfPurchased) && save.purchasedOfferIds.Contains(offer.ProductID);
    return save.playerLevel >= offer.minPlayerLevel && (!offer.requiresStarter || starter) &&
           (!offer.requiresWhale || segment == PlayerSegment::Whale) && !usedUp;
}

int OfferSelector::ScoreSegmentMatch(const OfferDefinitionSO& offer, PlayerSegment segment) {
    if ((offer.requiresStarter && segment == PlayerSegment::Starter) ||
        (offer.requiresWhale && segment == PlayerSegment::Whale)) {
        return 2;
    }
    return offer.requiresStarter || offer.requiresWhale ? 0 : 1;
}

OfferList OfferManager::AllOffers() {
    OfferList offers;
    for (const OfferDefinitionSO& offer : Assets::All<OfferDefinitionSO>()) {
        offers.emplace_back(offer);
    }
    return offers;
}

const OfferDefinitionSO* OfferManager::GetCurrentOffer() {
    return OfferSelector::SelectBestOffer(PlayerSave().playerSegment, PlayerSave(), AllOffers());
}

const OfferDefinitionSO* OfferManager::GetOfferByID(std::string_view offerID) {
    // The cast gives null for a product that is not an offer, as well as for a null pointer.
    return dynamic_cast<const OfferDefinitionSO*>(FindProduct(offerID));
}

MultiDayOfferProgress* OfferManager::ProgressOf(const OfferDefinitionSO& offer) {
    return offer.IsMultiDay() ? PlayerSave().multiDayOffers.Find(offer.ProductID) : nullptr;
}

bool OfferManager::IsDue(const MultiDayOfferProgress& progress) { return Clock::UtcNow() >= progress.nextClaimTimeUtc; }

void OfferManager::Take(const OfferDefinitionSO& offer) {
    // Named so that it lives until the function returns and spans the save; an unnamed temporary
    // would end on this line.
    const PurchaseScope purchase;
    MarkOfferPurchased(offer);
    if (offer.IsMultiDay()) {
        StartMultiDayProgress(offer);
    }
    GrantOfferRewards(offer);
    SaveProgress();
}

void OfferManager::GrantOfferRewards(const OfferDefinitionSO& offer) {
    offer.Grant(offer.IsMultiDay() ? "offer_day1" : "offer_single");
}

void OfferManager::StartMultiDayProgress(const OfferDefinitionSO& offer) {
    if (!ProgressOf(offer)) {
        // currentDay is the last day paid. It starts at 1 because Take pays day 1 in the same
        // call.
        PlayerSave().multiDayOffers[offer.ProductID] = {offer.ProductID, 1, Clock::UtcNow().AddDays(1)};
    }
}

void OfferManager::MarkOfferPurchased(const OfferDefinitionSO& offer) {
    PlayerSave().purchasedOfferIds.Add(offer.ProductID);
}

void OfferManager::ClaimDueDay(const OfferDefinitionSO& offer, std::string_view reason) {
    MultiDayOfferProgress* progress = ProgressOf(offer);
    // A second press right after a claim stops here, as the claim has moved the due time a day
    // ahead.
    if (!progress || !IsDue(*progress) || progress->currentDay < 1 || progress->currentDay >= OfferDefinitionSO::Days) {
        return;
    }
    const int day = ++progress->currentDay;
    // Counted from the claim, not from the old due time: a day due on Monday and claimed on
    // Wednesday makes the next one due on Thursday.
    progress->nextClaimTimeUtc = Clock::UtcNow().AddDays(1);
    if (day == OfferDefinitionSO::Days) {
        // Here progress points to the removed record, so only the copy in day is used from now on.
        PlayerSave().multiDayOffers.Remove(offer.ProductID);
    }
    // Resolved once, so that the rows shown are the very rows paid.
    const std::vector<RewardEntry> rows = RewardResolverHelper::ResolveRewards(offer.GetRewardsForDay(day));
    EarnAll(rows, reason);
    SaveProgress();
    ShowRewards(rows);
}

} // namespace orsk
