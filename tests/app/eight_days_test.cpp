/*
 * Plays eight days in a row and checks that each source of income pays on the first visit of a day
 * and not on the second. A day starts with a won level and a boss rush, then the clock moves on by
 * 24 hours and the game is relaunched. Pays runs one chore and compares what is held before and
 * after it. The state carries over from day to day, so a failure may have its cause in an earlier
 * one.
 */
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "driver/bot.h"
#include "driver/chores.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "progress/energy/energy_manager.h"
#include "progress/modes/unlock_requirements.h"
#include "support/game_test.h"

namespace orsk {
namespace {

using namespace driver;

/// A player who comes back once a day.
class EightDaysTest : public GameTest {
protected:
    void Tap(std::initializer_list<const char*> targets) const {
        for (const char* target : targets) {
            player.Tap(target);
        }
    }

    void ComeBack() {
        Relaunch();
        GoHome(player);
    }

    /// A chest that is won, and energy and a key that are spent, give the next day something to bring round.
    void Play() {
        Tap({"Play", "Campaign"});
        Reach(player, "Level_1");
        Tap({"StartLevel"});
        player.WaitUntilScene("Level_1");
        PlayLevel(player);
        GoHome(player);
        TendChests(player);
        // Starting the run is what spends the key. The run is left unfinished, and the relaunch in
        // ComeBack leads out of it.
        Tap({"Play", "BossRush", "StartBossRush"});
        player.WaitUntilScene("BossRushScene");
    }

    static int Held(std::string_view id) {
        return ResourceManager::Instance()->GetResourceAmount(ResourceManager::Instance()->GetByID(id));
    }

    /// All that is owned but gold and energy, which also come by the second.
    static std::vector<int> Goods() {
        std::vector<int> goods;
        for (const ResourceTypeSO& resource : Assets::All<ResourceTypeSO>()) {
            if (resource.resourceID != ResourceIds::Gold && resource.resourceID != ResourceIds::Energy) {
                goods.push_back(Held(resource.resourceID));
            }
        }
        // A chore may pay with a hero instead of a resource, so the unlock flags are compared too.
        for (const auto& [id, hero] : PlayerSave().heroes) {
            goods.push_back(hero.isUnlocked);
        }
        return goods;
    }

    /// Whether it paid more than the few coins that offline gold gathers during a visit.
    bool Pays(void (*chore)(const Player&)) const {
        constexpr int Trickle = 50;
        const std::vector<int> goods = Goods();
        const int gold = Held(ResourceIds::Gold);
        const int energy = Held(ResourceIds::Energy);
        chore(player);
        // From 100 gold and 10 energy, 150 and 11 still count as the trickle, while 151 or 12
        // count as pay.
        return Goods() != goods || Held(ResourceIds::Gold) > gold + Trickle || Held(ResourceIds::Energy) > energy + 1;
    }
};

void BuyDailyOffer(const Player& player) {
    player.Tap("Shelf/Shop");
    player.Tap("DailyTab");
    player.Wait(0.5f);
    // The chore runs again on the day's second visit, when the offer should be gone, so this tap
    // must not insist.
    player.TapIfAble("Offer_0/Buy");
    GoHome(player);
}

TEST_F(EightDaysTest, EverythingComesRoundAndPaysOnce) {
    const std::pair<const char*, void (*)(const Player&)> sources[] = {{"daily reward", ClaimDailyReward},
                                                                       {"offline gold", CollectOfflineGold},
                                                                       {"chests", TendChests},
                                                                       {"summon", Summon},
                                                                       {"daily offer", BuyDailyOffer},
                                                                       {"quests", ClaimQuests}};

    Launch();
    PlayTutorial(player);
    // Set by hand, so that the boss rush can be played from the first day on.
    PlayerSave().playerLevel = UnlockRequirements::DefaultBossRushLevel;
    ResourceManager::Instance()->Earn(ResourceManager::Instance()->GetByID(ResourceIds::Diamond), 1000);
    // The relaunch in ComeBack reads the stored record, so the changes above must be written
    // first.
    SaveProgress();
    ComeBack();
    const int keys = PlayerSave().bossRushKeyCount;

    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(Format("day {0}", day));
        Play();
        EXPECT_EQ(PlayerSave().bossRushKeyCount, keys - 1);
        const int energy = Held(ResourceIds::Energy);

        Clock::Move(TimeSpan::FromSeconds(24 * 3600));
        ComeBack();
        EXPECT_EQ(PlayerSave().bossRushKeyCount, keys);
        // Energy fills up to the maximum but is not cut down to it: with a maximum of 30, 12
        // becomes 30 and 45 stays 45.
        EXPECT_EQ(Held(ResourceIds::Energy), Max(energy, Assets::First<EnergySettings>()->maxEnergy));
        for (const auto& [name, chore] : sources) {
            EXPECT_TRUE(Pays(chore)) << name;
        }
        // Each may have paid in the coin of another.
        Summon(player);
        ClaimQuests(player);

        // The clock has not moved since the last visit, so this launch must bring nothing new.
        ComeBack();
        for (const auto& [name, chore] : sources) {
            EXPECT_FALSE(Pays(chore)) << name << ", again";
        }
    }
}

} // namespace
} // namespace orsk
