/*
 * Plays the online features against a local database that stands in for the back end: mail,
 * leaderboard, chat, prizes and the cloud save. Tests change the world by writing rows straight
 * into that file, let the game run until the answer has arrived, and then read the screen, the
 * wallet or the save. The player's own data is kept apart from it, so a relaunch keeps what the
 * device knows, and switching the data directory switches the player while the world stays the
 * same.
 */
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/data/json.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "menu/mail/mail_controller.h"
#include "menu/mail/mail_rewards.h"
#include "menu/mail/mail_service.h"
#include "menu/startup/popup_flow.h"
#include "progress/badges/badges.h"
#include "progress/online/cloud_save_service.h"
#include "progress/online/game_backend_manager.h"
#include "services/online/database.h"
#include "support/game_test.h"

namespace orsk {
namespace {

using driver::Player;

class OnlineFeaturesTest : public GameTest {
protected:
    OnlineFeaturesTest() { options.servicesFile = dataDir + "/world.db"; }

    /// Starts, or starts again, as a player who is through the tutorial. No pop-up is due.
    void Open(const std::string& name = "Bjorn") {
        Relaunch();
        MetaSaveManager::EnsureLoaded();
        PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
        PlayerSave().playerName = name;
        FinishLoading();
    }

    void FinishLoading() {
        Step(2);
        Find<MetaPopupFlowController>()->stepBehaviours.clear();
        ASSERT_TRUE(StepUntil([] { return !Player::Sees("LoadingScreen"); }));
    }

    void Taps(std::initializer_list<const char*> targets) {
        for (const char* target : targets) {
            player.Tap(target);
        }
        Advance(0.5f);
    }

    Database World() const { return {options.servicesFile, 2000}; }

    void Post(const std::string& id, const std::string& fields) const {
        World().Execute("REPLACE INTO documents (collection, id, fields) VALUES ('mailMessages', ?1, ?2)", id, fields);
    }

    void PostGift() const {
        // The rewards are JSON inside a JSON string, hence the escaped quotes. Tests expect 50
        // Diamonds from it; the Gold entry has an amount of 0, and the title's tags must be shown
        // as typed.
        Post("gift", R"({"title": "<color=red>Gift</color>", "rewardJson": "{\"rewards\": [)"
                     R"({\"resourceType\": \"Diamond\", \"amount\": 50}, {\"resourceType\": \"Gold\", \"amount\": 0},)"
                     R"({\"resourceType\": \"Moonstone\", \"amount\": 1}]}"})");
    }

    template <class T> T Await(const Answer<T>& answer) {
        EXPECT_TRUE(StepUntil([&] { return answer.HasArrived(); }));
        return *answer.Get();
    }

    static std::string Listed() {
        std::vector<std::string> ids;
        for (const MessageViewModel& message : MailController::Instance()->ViewModel()->Messages()) {
            ids.push_back(message.MessageId);
        }
        return Join(ids, " ");
    }

    static int Held(std::string_view id) {
        return ResourceManager::Instance()->GetResourceAmount(ResourceManager::Instance()->GetByID(id));
    }

    static GameBackendManager& Backend() { return *GameBackendManager::Instance(); }
};

TEST_F(OnlineFeaturesTest, ReadsMailDatesAsLocalTimeUnlessTheyNameAZone) {
    Clock::SetZone(TimeSpan::FromHours(3));
    // With the zone three hours ahead, 18:30 reads as 15:30 UTC. Seconds and trailing words are
    // dropped, so 7:5:59 gives 07:05 local and 04:05 UTC, and 24:10 is held to 23:59, or 20:59
    // UTC. A Z or an offset overrides the zone: 09:30 at -01:00 is 10:30. A date that does not
    // exist, a negative hour or a missing time yields nothing, which the loop compares as an empty
    // text.
    for (const auto& [text, utc] : std::initializer_list<std::pair<const char*, const char*>>{
             {"25.12.2024 18:30", "2024-12-25 15:30:00"},
             {"25.12.2024 18.30", "2024-12-25 15:30:00"},
             {"1.2.2025 7:5:59 sharp", "2025-02-01 04:05:00"},
             {"25.12.2024 24:10", "2024-12-25 20:59:00"},
             {"2024-12-25 18:30", "2024-12-25 15:30:00"},
             {"2025-03-01T09:30:00.0000000Z", "2025-03-01 09:30:00"},
             {"2025-03-01T09:30:00-01:00", "2025-03-01 10:30:00"},
             {"31.04.2025 10:00", ""},
             {"1.1.2025 -1:00", ""},
             {"25.12.2024", ""},
             {"", ""}}) {
        const std::optional<DateTime> read = ReadMailDate(text);
        EXPECT_EQ(read ? read->ToString() : "", utc) << text;
    }
}

TEST_F(OnlineFeaturesTest, AMailArrivesLightsTheBadgeAndPaysOnceAcrossRestarts) {
    Open();
    const int diamonds = Held("Diamond");
    EXPECT_FALSE(MetaNotificationManager::IsActive("Mail"));
    PostGift();
    ASSERT_TRUE(StepUntil([] { return MetaNotificationManager::IsActive("Mail"); }, 2));

    Taps({"Mail", "Message_gift"});
    EXPECT_EQ(Player::Read("MessagePanel/Subject"), "<color=red>Gift</color>");
    EXPECT_FALSE(MetaNotificationManager::IsActive("Mail"));
    MailController::Instance()->OnClaimReward("gift");
    MailController::Instance()->OnClaimReward("gift");
    Advance(0.5f);
    EXPECT_EQ(Held("Diamond"), diamonds + 50);

    Open();
    EXPECT_FALSE(MetaNotificationManager::IsActive("Mail"));
    MailController::Instance()->OnClaimReward("gift");
    Taps({"Mail", "Message_gift"});
    EXPECT_EQ(Player::Read("MessagePanel/Claim"), "Claimed");
    EXPECT_FALSE(Await(MailService::Instance()->GetMessageStateAsync("gift"))) << "the marks stay on the device";
    EXPECT_EQ(Held("Diamond"), diamonds + 50);

    Taps({"MessagePanel/Delete"});
    EXPECT_FALSE(Player::Sees("Message_gift"));
    // The document still stands in the world, so an empty list after the relaunch shows that the
    // deletion was remembered.
    Open();
    EXPECT_EQ(Listed(), "");
}

TEST_F(OnlineFeaturesTest, ListsThePlayersCurrentMailNewestFirstWhateverElseWasPosted) {
    AllowError("Failed to parse message from document broken");
    Open();
    // Of these six, three are listed. The undated one comes ahead of the dated ones, and bad
    // reward text or an unreadable expiry does not hide a mail, though the bad reward leaves no
    // Claim button. Mail for another user, past its expiry or with a title that is not text is
    // left out. The content of 51 letters is previewed as 50 and dots.
    Post("old", R"({"createdAt": "20.11.2029 10:00", "content": ")" + std::string(51, 'a') + R"("})");
    Post("new", R"({"createdAt": "3.12.2029 10:00", "rewardJson": "{not json", "expiresAt": "one day"})");
    Post("undated", R"({"targetUserId": ")" + PlayerSave().cloudUserId + R"("})");
    Post("foreign", R"({"targetUserId": "somebody else"})");
    Post("expired", R"({"expiresAt": "1.1.2030 11:59"})");
    Post("broken", R"({"title": 7})");
    Taps({"Mail"});
    EXPECT_EQ(Listed(), "undated new old");
    EXPECT_EQ(Player::Read("Message_old/Preview"), std::string(50, 'a') + "...");
    Taps({"Message_new"});
    EXPECT_FALSE(Player::Sees("MessagePanel/Claim"));

    const std::string json = RewardEntryWrapper::Serialize({{ResourceManager::Instance()->GetByID("Gold"), 7}});
    EXPECT_EQ(RewardEntryWrapper::Deserialize(json).at(0).resourceType->resourceID, "Gold");
}

TEST_F(OnlineFeaturesTest, MailThatArrivesInALevelWaitsAndAWithdrawnOnePaysNothing) {
    Open();
    Taps({"Mail"});
    Scenes::Load("Level_1");
    Step(2);
    PostGift();
    Advance(1);
    Scenes::Load("MainMenu");
    FinishLoading();

    const int diamonds = Held("Diamond");
    Taps({"Mail", "Message_gift"});
    // Removed from the world while it is still open on screen, so a claim must ask the back end
    // again instead of relying on the copy shown.
    World().Execute("DELETE FROM documents");
    Taps({"MessagePanel/Claim"});
    EXPECT_EQ(Held("Diamond"), diamonds);
}

TEST_F(OnlineFeaturesTest, TwoPlayersSeeEachOtherOnTheLeaderboardAndInTheChat) {
    // What others typed is shown as typed, tags and all.
    const auto play = [&](const std::string& name, int score) {
        // Naming the directory after the score gives the two players a save and an identity of
        // their own, while the services file stays shared.
        options.dataDir = Format("{0}/{1}", dataDir, score);
        Open(name);
        Backend().SendLeaderboard(score);
        Taps({"Chat", "ChatInput"});
        player.Type("  Hail from " + name + " ");
        // The second Send finds the input empty and adds nothing, so two players leave two lines.
        // The spaces around the text are trimmed.
        Taps({"Send", "Send", "ChatPanel/Close", "Ranks", "SubmitName", "NameWindow/Close"});
    };
    play("Astrid", 900);
    play("<i>Leif</i>", 400);

    Taps({"AroundMe"});
    EXPECT_EQ(Player::Read("Rank_1/Name"), "Astrid");
    EXPECT_EQ(Player::Read("Rank_2/Name"), "<i>Leif</i>");
    EXPECT_EQ(FindNamed("Rank_2")->FindDescendant("Name")->Get<Label>()->GetColor(), Color::Cyan);

    options.dataDir = dataDir + "/900";
    Open("Astrid");
    for (int visit = 0; visit < 2; ++visit) {
        Taps({"Ranks"});
        EXPECT_FALSE(Player::Sees("NameWindow"));
        EXPECT_EQ(Player::Read("Rank_2/Name"), "<i>Leif</i>");
        Taps({"Leaderboard/Back", "Chat"});
        EXPECT_TRUE(Player::Sees("\"<i>Leif</i>: Hail from <i>Leif</i>\""));
        EXPECT_EQ(driver::See("Said").size(), 2U);
        Scenes::Load("MainMenu");
        FinishLoading();
    }
}

TEST_F(OnlineFeaturesTest, APrizeIsPaidOnceForEachCreditAndTheResetLooksForTheNext) {
    Open();
    int prizes = 0;
    const auto count = [&] {
        ResourceManager::Instance()->OnResourceChanged.Add(*this, [&](const ResourceTypeSO& resource, int change) {
            prizes += resource.resourceID == "VoidChest_Common" ? Max(change, 0) : 0;
        });
    };
    count();
    World().Execute("INSERT INTO balances SELECT id, 'GL', 7 FROM players");
    Backend().TryGrantVoidChestFromGL();
    Backend().TryGrantVoidChestFromGL();
    Advance(0.5f);
    EXPECT_EQ(prizes, 1);

    Relaunch();
    // The relaunch brings a new resource manager, so the listener is added again, and before
    // loading goes on, or a prize paid during it would be missed.
    count();
    FinishLoading();
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(Backend().dailyResetText->Text(), "11h 59m");

    // A balance of 8 differs from the 7 already paid for and counts as a new credit. Moving the
    // clock by 12 hours passes the reset that was 11h 59m away, and that makes the game look
    // again.
    World().Execute("UPDATE balances SET amount = 8");
    Clock::Move(TimeSpan::FromHours(12));
    Advance(2.5f);
    EXPECT_EQ(prizes, 2);
    EXPECT_EQ(GameBackendManager::FormatRemaining(TimeSpan::FromDays(1)), "24h 00m");
}

TEST_F(OnlineFeaturesTest, APrizeThatTheBackEndWasNotToldOfIsNotPaidAgain) {
    int prizes = 0;
    const auto relaunch = [&] {
        Relaunch();
        ResourceManager::Instance()->OnResourceChanged.Add(*this, [&](const ResourceTypeSO& resource, int change) {
            prizes += resource.resourceID == "VoidChest_Common" ? Max(change, 0) : 0;
        });
        FinishLoading();
    };
    Open();
    World().Execute("INSERT INTO balances SELECT id, 'GL', 7 FROM players");
    // The trigger makes the report of a paid prize fail. The first relaunch pays and keeps 7 in
    // the save as unreported, and the second finds that mark and does not pay again.
    World().Execute("CREATE TRIGGER refuse BEFORE INSERT ON user_data BEGIN SELECT RAISE(ABORT, 'refused'); END");
    relaunch();
    relaunch();
    EXPECT_EQ(prizes, 1);
    EXPECT_EQ(PlayerSave().unreportedPrizeBalance, 7);

    World().Execute("DROP TRIGGER refuse");
    // With the table writable again the report goes through and clears the mark; the last relaunch
    // finds no mark and still must not pay.
    relaunch();
    EXPECT_EQ(PlayerSave().unreportedPrizeBalance, 0);
    relaunch();
    EXPECT_EQ(prizes, 1);
}

TEST_F(OnlineFeaturesTest, TheCloudSaveRoundTrips) {
    Open();
    CloudSaveService& cloud = CloudSaveService::Ensure();
    EXPECT_FALSE(Await(cloud.SaveToCloud(PlayerSave())));
    cloud.Initialize();
    EXPECT_FALSE(Await(cloud.LoadFromCloud()));

    EXPECT_TRUE(Await(cloud.SaveToCloud(PlayerSave())));
    PlayerSaveData later = PlayerSave();
    later.playerLevel = 9;
    EXPECT_TRUE(Await(cloud.SaveToCloud(later)));

    Open();
    CloudSaveService::Ensure().Initialize();
    EXPECT_EQ(ToJson(Await(CloudSaveService::Ensure().LoadFromCloud()).value()), ToJson(later));
    // Loading hands back the stored record, the later of the two, and does not put it into play:
    // the running save stays at level 1.
    EXPECT_EQ(PlayerSave().playerLevel, 1);
}

TEST_F(OnlineFeaturesTest, EveryOnlineScreenOpensWhileTheServicesAreUnreachable) {
    // The file is no database, so calls fail outright, which the screens must report while the
    // campaign stays playable.
    options.servicesFile = WriteDataFile("corrupt.db", std::string(4096, 'x'));
    Open();
    Taps({"Mail", "MailPanel/Close", "Chat", "ChatInput"});
    player.Type("Anyone?");
    Taps({"Send"});
    EXPECT_TRUE(Player::Sees("\"The hall cannot be reached right now.\""));
    EXPECT_EQ(Player::Read("ChatInput"), "Anyone?") << "an unsent message waits for another try";
    Taps({"ChatPanel/Close", "Ranks"});
    EXPECT_TRUE(Player::Sees("\"The leaderboard cannot be reached right now.\""));
    Taps({"Leaderboard/Back", "Play", "Campaign", "Level_1", "StartLevel"});
    player.WaitUntilScene("Level_1");
}

} // namespace
} // namespace orsk
