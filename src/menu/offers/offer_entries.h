#pragma once

#include "engine/scene/singleton.h"
#include "menu/startup/popup_flow.h"

#include <deque>

namespace orsk {

// The three things that open the offer pop-up.

class OfferDefinitionSO;
class OfferPopupView;
struct HomeScreen;
struct MultiDayOfferProgress;
struct PlayerSaveData;

/// Shows the best offer, or the due day of a taken one, when the main menu opens.
class MetaOfferFlowStep final : public Component, public IMetaFlowStep {
public:
    Ref<OfferPopupView> popupView;
    int order = 40;

    std::string_view Name() const override { return "MetaOfferFlowStep"; }
    int Order() const override { return order; }
    bool CanRun() override;
    Routine RunStep() override;

private:
    Ref<const OfferDefinitionSO> offer;
    bool closed = false;
};

/// The home screen's button for the starter pack, whoever the player is. It goes once all three days are paid.
class StarterPackMetaButton final : public Component {
public:
    Ref<OfferPopupView> offerPopupView;
    std::string starterPackOfferId = "starter_pack_3day";

    void OnClick();
    void UpdateVisibilityAndRedDot();

    void Debug_SkipToNextClaim();
    void Debug_FullReset();
    void Debug_LogCurrentState() const;

private:
    /// Also when the home screen comes back, so that the button never shows what was before a load or a reset.
    void Enabled() override;
    void Started() override;
    const OfferDefinitionSO* GetOffer();
    /// While the pack is untaken, or one of its days is due.
    bool ShouldShowRedDot(const MultiDayOfferProgress* progress) const;

    Ref<const OfferDefinitionSO> offer;
};

/// Shows the claims of several offers one after another. It serves the developer tools.
class MultiDayOfferClaimSystem final : public Singleton<MultiDayOfferClaimSystem> {
public:
    Ref<OfferPopupView> offerPopupView;

    void QueueClaim(const MultiDayOfferProgress& progress);
    /// Queues every offer that has a day due.
    void CheckMultiDayOffers(const PlayerSaveData& save);
    void Debug_LogClaimQueue() const;

private:
    void Created() override;
    void TryShowNext();
    Routine RunClaimFlow();

    /// Ids, as the last claim erases an offer's record.
    std::deque<std::string> claimQueue;
    RoutineHandle flow;
    bool showing = false;
};

void BuildOffers(const HomeScreen& home);

} // namespace orsk
