/*
 * Connects three callers to one shared offer pop-up: a step of the menu's pop-up flow, the
 * starter-pack button and a queue of claims. Each passes an offer and a callback to Show, and
 * learns through the callback that the pop-up is done with. The step and the queue are coroutines
 * that wait for a flag set there, while the button just refreshes itself. What was taken or is due
 * is read from the player's record through OfferManager, so the callers need not tell each other
 * of changes.
 */
#include "menu/offers/offer_entries.h"

#include "core/save/meta_save_manager.h"
#include "engine/dev_commands.h"
#include "engine/time/clock.h"
#include "menu/home/home_screen.h"
#include "menu/offers/offer_manager.h"
#include "menu/offers/offer_popup.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"

namespace orsk {

// Also picks the offer that RunStep shows, so it must have returned true before RunStep is called.
bool MetaOfferFlowStep::CanRun() {
    offer = OfferManager::GetCurrentOffer();
    return offer != nullptr;
}

Routine MetaOfferFlowStep::RunStep() {
    // Cleared before Show, or the flag left from an earlier run would end the wait at once.
    closed = false;
    popupView->Show({*offer, "offer_multiday", [this] { closed = true; }});
    co_await Until([this] { return closed; });
}

void StarterPackMetaButton::Started() {
    After(0.5f, [this] { UpdateVisibilityAndRedDot(); });
    // A day falls due by the clock alone and raises no event, so the button has to look again at
    // intervals.
    Every(2, [this] { UpdateVisibilityAndRedDot(); }, 2);
    MetaSaveManager::Instance()->OnSaveLoaded.Add(*this, &StarterPackMetaButton::UpdateVisibilityAndRedDot);
    DevCommands::Add(*this, "StarterPack/Debug_SkipToNextClaim", [this] { Debug_SkipToNextClaim(); });
    DevCommands::Add(*this, "StarterPack/Debug_FullReset", [this] { Debug_FullReset(); });
    DevCommands::Add(*this, "StarterPack/Debug_LogCurrentState", [this] { Debug_LogCurrentState(); });
}

void StarterPackMetaButton::Enabled() { UpdateVisibilityAndRedDot(); }

const OfferDefinitionSO* StarterPackMetaButton::GetOffer() {
    // A failed lookup is not kept, so the next call tries again. Once found, the offer is held.
    if (!offer) {
        offer = OfferManager::GetOfferByID(starterPackOfferId);
    }
    return offer;
}

void StarterPackMetaButton::OnClick() {
    if (GetOffer()) {
        // The pop-up calls back after the taking or claiming is done, so this refresh already sees
        // the new record.
        offerPopupView->Show({*offer, "offer_multiday_manual", [this] { UpdateVisibilityAndRedDot(); }});
    }
}

void StarterPackMetaButton::UpdateVisibilityAndRedDot() {
    if (!GetOffer() || !FindPlayerSave()) {
        return;
    }
    const MultiDayOfferProgress* progress = OfferManager::ProgressOf(*offer);
    // No progress means either untaken or fully paid, and purchasedOfferIds tells the two apart.
    // After day 1 is paid currentDay is 1 and the button shows. After day 3 the record is gone but
    // the id stays, so it hides.
    const bool shown = progress ? progress->currentDay < OfferDefinitionSO::Days
                                : !PlayerSave().purchasedOfferIds.Contains(starterPackOfferId);
    MetaNotificationManager::SetFlag("StarterPack", shown && ShouldShowRedDot(progress));
    object.SetActive(shown);
}

bool StarterPackMetaButton::ShouldShowRedDot(const MultiDayOfferProgress* progress) const {
    return progress ? OfferManager::IsDue(*progress) : !PlayerSave().purchasedOfferIds.Contains(starterPackOfferId);
}

void StarterPackMetaButton::Debug_LogCurrentState() const {
    const MultiDayOfferProgress progress = PlayerSave().multiDayOffers.ValueOr(starterPackOfferId);
    Log::Info("[StarterPack] Taken: {0} | Day: {1} | Next: {2}",
              PlayerSave().purchasedOfferIds.Contains(starterPackOfferId), progress.currentDay,
              progress.nextClaimTimeUtc);
}

void StarterPackMetaButton::Debug_SkipToNextClaim() {
    if (MultiDayOfferProgress* progress = PlayerSave().multiDayOffers.Find(starterPackOfferId)) {
        // Five seconds in the past makes IsDue true at once.
        progress->nextClaimTimeUtc = Clock::UtcNow().AddSeconds(-5);
        SaveProgress();
        UpdateVisibilityAndRedDot();
    }
}

void StarterPackMetaButton::Debug_FullReset() {
    // Both must go: with the id left among the purchased ones and no record, the pack would count
    // as fully paid and the button would stay hidden.
    PlayerSave().multiDayOffers.Remove(starterPackOfferId);
    PlayerSave().purchasedOfferIds.Remove(starterPackOfferId);
    SaveProgress();
    UpdateVisibilityAndRedDot();
}

void MultiDayOfferClaimSystem::Created() {
    DevCommands::Add(*this, "Offers/CheckMultiDayOffers", [this] { CheckMultiDayOffers(PlayerSave()); });
    DevCommands::Add(*this, "Offers/Debug_LogClaimQueue", [this] { Debug_LogClaimQueue(); });
}

// Does not test whether the claim is due; CheckMultiDayOffers does that before it calls.
void MultiDayOfferClaimSystem::QueueClaim(const MultiDayOfferProgress& progress) {
    claimQueue.push_back(progress.offerID);
    TryShowNext();
}

void MultiDayOfferClaimSystem::CheckMultiDayOffers(const PlayerSaveData& save) {
    for (const auto& [id, progress] : save.multiDayOffers) {
        if (OfferManager::IsDue(progress)) {
            QueueClaim(progress);
        }
    }
}

// One flow at a time serves the queue. A running one also takes up ids added later, as it tests
// the queue again after each pop-up.
void MultiDayOfferClaimSystem::TryShowNext() {
    if (!flow) {
        Run(flow, RunClaimFlow());
    }
}

Routine MultiDayOfferClaimSystem::RunClaimFlow() {
    while (!claimQueue.empty()) {
        // A copy, since pop_front destroys the string in the queue.
        const std::string id = claimQueue.front();
        claimQueue.pop_front();
        const OfferDefinitionSO* offer = OfferManager::GetOfferByID(id);
        if (!offer) {
            // An unknown id is logged and skipped, so it does not hold up those behind it. An
            // offer whose record has gone since it was queued is passed over silently.
            Log::Warning("[MultiDayOfferClaimSystem] Offer not found for id: {0}", id);
        } else if (OfferManager::ProgressOf(*offer)) {
            offerPopupView->Show({*offer, "offer_multiday", [this] { showing = false; }});
            // Set after Show, because Show first answers an offer still open, and that one's
            // callback may clear the flag.
            showing = true;
            co_await Until([this] { return !showing; });
        }
    }
}

void MultiDayOfferClaimSystem::Debug_LogClaimQueue() const {
    Log::Info("[DEBUG] claimQueue count = {0}", claimQueue.size());
    for (const std::string& id : claimQueue) {
        const MultiDayOfferProgress progress = PlayerSave().multiDayOffers.ValueOr(id);
        Log::Info("[DEBUG]  → queued offerID = {0} currentDay={1} next={2}", id, progress.currentDay,
                  progress.nextClaimTimeUtc);
    }
}

void BuildOffers(const HomeScreen& home) {
    // All three share this one view. If one of them shows an offer over another's, the first is
    // answered as declined and its callback still runs, so its wait ends.
    OfferPopupView& popup = AddOfferPopup(*home.dialogs);
    home.systems->Add<MultiDayOfferClaimSystem>().offerPopupView = popup;

    auto& step = home.systems->Add<MetaOfferFlowStep>();
    step.popupView = popup;
    home.popupFlow->stepBehaviours.emplace_back(step);

    ToneButton& button = AddMenuButton(*home.offerSlot, "StarterPack", "offer", "Starter", Tone::Magic);
    auto& starter = button.object.Add<StarterPackMetaButton>();
    starter.offerPopupView = popup;
    AddBadge(button.Does(starter, &StarterPackMetaButton::OnClick), "StarterPack");
}

} // namespace orsk
