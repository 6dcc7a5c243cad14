#pragma once

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "menu/daily/daily_reward.h"
#include "menu/offers/offer_manager.h"
#include "menu/startup/loading_screen.h"
#include "support/game_test.h"

namespace orsk {

/// The home screen of a player who has finished the tutorial, far from UTC, with the day's pop-ups out of the way.
class RewardsTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        MetaSaveManager::EnsureLoaded();
        PlayerSave().tutorialInGameCompleted = true;
        PlayerSave().tutorialMetaCompleted = true;
        // No offer is left to pop up in between.
        for (const OfferDefinitionSO* offer : OfferManager::AllOffers()) {
            PlayerSave().purchasedOfferIds.Add(offer->ProductID);
        }
        Arrive();
    }

    /// Quits, and comes back that much later.
    void ComeBackAfter(TimeSpan away) {
        Relaunch(LaunchOptions::NoScene);
        Clock::Move(away);
        Scenes::Load("MainMenu");
        Arrive();
    }

    /// Leaves the menu for that long without quitting.
    void PlayLevelFor(TimeSpan away) {
        Scenes::Load("Level_1");
        Step(2);
        Clock::Move(away);
        Scenes::Load("MainMenu");
        Arrive();
    }

    static void MinimiseFor(TimeSpan away) {
        App().OnPause(true);
        Clock::Move(away);
        App().OnPause(false);
    }

    void Arrive() {
        Clock::SetZone(TimeSpan::FromHours(-11));
        Step(2);
        ASSERT_TRUE(StepUntil([] { return !LoadingScreenController::Instance()->IsLoading(); }));
        if (skipsDailyReward) {
            BetterDailyReward::Instance()->ClaimReward();
        }
    }

    static ResourceManager& Wallet() { return *ResourceManager::Instance(); }
    static const ResourceTypeSO* Resource(std::string_view id) { return Wallet().GetByID(id); }
    static int Held(std::string_view id) { return Wallet().GetResourceAmount(Resource(id)); }
    static void Hold(std::string_view id, int amount) { Wallet().Set(Resource(id), amount); }

    bool skipsDailyReward = true;
};

} // namespace orsk
