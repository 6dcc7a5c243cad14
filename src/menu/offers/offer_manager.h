#pragma once

#include "core/save/player_save_data.h"
#include "menu/offers/offer_definition.h"

namespace orsk {

using OfferList = std::vector<Ref<const OfferDefinitionSO>>;

/// Chooses the offer that suits a player best.
struct OfferSelector {
    /// By segment match, then the lower price, then the lower level. Null when none is eligible.
    static const OfferDefinitionSO* SelectBestOffer(PlayerSegment segment, const PlayerSaveData& save,
                                                    OfferList offers);
    /// An offer with days left to pay is eligible exactly while one is due.
    static bool IsEligible(const OfferDefinitionSO& offer, PlayerSegment segment, const PlayerSaveData& save);
    /// 2 for one made for the segment, 1 for one made for everybody, else 0.
    static int ScoreSegmentMatch(const OfferDefinitionSO& offer, PlayerSegment segment);
};

/// The offers of the content, and what the player has taken of them. All of its state is in the player's record.
class OfferManager {
public:
    static OfferList AllOffers();
    // Null when there is none.
    static const OfferDefinitionSO* GetCurrentOffer();
    static const OfferDefinitionSO* GetOfferByID(std::string_view offerID);
    /// Null unless the offer is taken and has days left to pay.
    static MultiDayOfferProgress* ProgressOf(const OfferDefinitionSO& offer);
    static bool IsDue(const MultiDayOfferProgress& progress);

    /// Pays it, or its first day, and saves that together with the mark that it is taken.
    static void Take(const OfferDefinitionSO& offer);
    /// Pays and shows the next day, if that is due. The day after it is due a day from now.
    static void ClaimDueDay(const OfferDefinitionSO& offer, std::string_view reason);

private:
    static void GrantOfferRewards(const OfferDefinitionSO& offer);
    static void StartMultiDayProgress(const OfferDefinitionSO& offer);
    static void MarkOfferPurchased(const OfferDefinitionSO& offer);
};

} // namespace orsk
