/*
 * Tests the online services, which keep accounts, scores, documents and remote values in an SQLite
 * file. A call returns an answer at once, and the result is delivered in a later frame, so the
 * tests step frames until it arrives. The fixture gathers what listeners hear into one string and
 * prints leaderboards as text. The later tests damage or lock the file, share it between two
 * processes, and run the commands given in the operator's guide.
 */
#include "app/content_folder.h"
#include "engine/data/files.h"
#include "engine/text/strings.h"
#include "services/device/app_store.h"
#include "services/online/database.h"
#include "services/online/document_store.h"
#include "services/online/game_backend.h"
#include "services/online/player_identity.h"
#include "services/online/remote_values.h"
#include "services/services.h"
#include "support/engine_test.h"

#include <filesystem>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>

namespace orsk {
namespace {

constexpr const char* Endless = "OrskaldiaLeaderboard";

class OnlineTest : public EngineTest {
protected:
    // Answers are delivered by frames, so waiting without stepping would never end. Yielding gives
    // other threads a turn. There is no time limit here.
    template <class T> Result<T> Await(const Answer<T>& answer) {
        while (!answer.HasArrived()) {
            Step();
            std::this_thread::yield();
        }
        return answer.Get();
    }

    // The login and the name are not waited for: requests are carried out in the order they were
    // made, so the score finds both done. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void Score(const std::string& name, int value) {
        Services().Backend().Login("device of " + name);
        Services().Backend().SetDisplayName(name);
        ASSERT_TRUE(Await(Services().Backend().SubmitScore(Endless, value)));
    }

    std::string Show(const Answer<std::vector<LeaderboardEntry>>& answer) {
        std::vector<std::string> rows;
        // The result is held in the loop's own variable, because ranging over a temporary's
        // contents would leave them dangling. The answer must have succeeded, as it is
        // dereferenced unchecked.
        for (const auto board = Await(answer); const LeaderboardEntry& entry : *board) {
            rows.push_back(Format("{0}:{1}={2}", entry.position, entry.displayName, entry.value));
        }
        return Join(rows, " ");
    }

    // Changes are added to `heard` in the order they are delivered, with "?" for a document that
    // has no message text. Listening lasts as long as the owner does.
    void Listen(const Referable& owner, DocumentQuery query) {
        const auto onChanges = [this](const std::vector<DocumentChange>& changes) {
            for (const DocumentChange& change : changes) {
                heard += Format("{0} {1}; ", change.kind, change.document.Text("message").value_or("?"));
            }
        };
        Services().Documents().Listen(owner, std::move(query), onChanges, [this](auto&) { heard += "failed; "; });
    }

    // Gives the listeners a second to notice changes, then empties the record, so each call
    // returns only what is new since the last.
    std::string TakeHeard() {
        Advance(1);
        return std::exchange(heard, {});
    }

    // This is the file the services use when a test's settings do not name another.
    const std::string file = dataDir + "/services.db";
    std::string heard;
};

// Checks here use EXPECT because ASSERT contains a plain return, which a coroutine may not have.
// `out` must outlive the routine.
Routine AwaitBalance(int* out) {
    EXPECT_TRUE(co_await Services().Backend().Login("device"));
    const Result<int> balance = co_await Services().Backend().Balance("GL");
    *out = *balance;
}

TEST_F(OnlineTest, AnswersArriveNextFrameAndOnlyToAskersThatAreStillThere) {
    std::string order;
    Services().Backend().Login("device").Then(*this, [&] { order += "a"; });
    // The asker is a temporary that is destroyed at the end of this statement, so its callback
    // must be dropped.
    Services().Backend().ServerTime().Then(*std::make_unique<Referable>(), [&] { order += "gone"; });
    Services().Remote().Fetch().Then(*this, [&] { order += "b"; });
    // Even an answer that needs no waiting may not call back within the frame that asked.
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "ab");

    struct Asker final : Component {};
    int balance = -1;
    NewObject("Asker").Add<Asker>().Run(AwaitBalance(&balance));
    // One frame is needed for each of the two awaited answers.
    Step(2);
    EXPECT_EQ(balance, 0);
}

TEST_F(OnlineTest, DocumentsAreReplacedWholeAndHoldAnyText) {
    DocumentStore& store = Services().Documents();
    // The quote, semicolon and comment marks would break out of an SQL string if the text were
    // pasted into a statement. It serves as both id and value, and has to come back unchanged.
    const std::string hostile = "'); DROP TABLE documents; -- \"ğ\"\n";
    store.Set("users", hostile, {{"stale", "x"}});
    // The second Set leaves nothing of the first, so "stale" is gone. INT64_MAX would lose its
    // last digits if it passed through a double.
    store.Set("users", hostile, {{"saveData", hostile}, {"ticks", INT64_MAX}, {"lastSync", ServerTimestamp()}});

    // The outer result tells whether the call worked and the inner one whether the document
    // exists. A missing document is therefore a success holding nothing, as with "nobody" below.
    const Document document = **Await(store.Get("users", hostile));
    EXPECT_FALSE(document.Has("stale"));
    EXPECT_EQ(document.Text("saveData"), hostile);
    EXPECT_EQ(document.Integer("ticks"), INT64_MAX);
    EXPECT_EQ(document.Text("ticks"), std::nullopt);
    EXPECT_EQ(document.Text("lastSync"), "2030-01-01T12:00:00.0000000Z");
    EXPECT_EQ(*Await(store.Get("users", "nobody")), std::nullopt);
}

TEST_F(OnlineTest, AListenerFollowsTheLastDocumentsOfAnOrderedQuery) {
    DocumentStore& store = Services().Documents();
    const auto say = [&](const char* id, const char* message, std::int64_t time) {
        store.Set("chat", id, {{"message", message}, {"timestamp", time}});
    };
    // The times 100, 9 and 20 are stored out of order, and sorted as text 9 would come last.
    // Ordered as numbers, the last two are 20 and 100.
    say("c", "third", 100);
    say("a", "first", 9);
    say("b", "second", 20);
    Listen(*this, {"chat", "timestamp", 2});
    EXPECT_EQ(TakeHeard(), "Added second; Added third; ");

    // The window of two moves from 20 and 100 to 100 and 101. So "second" drops out although
    // nobody deleted it, the edit is reported as a change, and "fourth" enters.
    say("d", "fourth", 101);
    say("c", "edited", 100);
    EXPECT_EQ(TakeHeard(), "Removed second; Modified edited; Added fourth; ");

    store.StopListening(*this);
    // This owner is gone as soon as the statement ends, so its listener hears nothing either.
    Listen(*std::make_unique<Referable>(), {"chat"});
    say("e", "unheard", 102);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(OnlineTest, TheLeaderboardKeepsEachPlayersBestAndRanksTheEarlierOfEqualsHigher) {
    GameBackend& backend = Services().Backend();
    EXPECT_EQ(Await(backend.SubmitScore(Endless, 1)).Error(), "not logged in");
    // A reaches 30 only on the second try, after C did, and so ranks below C in spite of having
    // played first.
    for (const auto& [name, value] : {std::pair{"A", 10}, {"B", 50}, {"C", 30}, {"D", 40}, {"A", 30}, {"E", 5}}) {
        Score(name, value);
    }
    // A lower score does not replace B's 50. It also leaves B logged in, which the first call
    // around the player relies on.
    Score("B", 1);
    EXPECT_EQ(Show(backend.Leaderboard(Endless, 0, 4)), "0:B=50 1:D=40 2:C=30 3:A=30");
    // B is at the top, so the window of three is shifted down instead of being cut short. C, at
    // position 2, gets one neighbour on either side.
    EXPECT_EQ(Show(backend.LeaderboardAroundPlayer(Endless, 3)), "0:B=50 1:D=40 2:C=30");
    backend.Login("device of C");
    EXPECT_EQ(Show(backend.LeaderboardAroundPlayer(Endless, 3)), "1:D=40 2:C=30 3:A=30");
    backend.Login("a newcomer");
    // A player without a score is given the end of the board.
    EXPECT_EQ(Show(backend.LeaderboardAroundPlayer(Endless, 2)), "3:A=30 4:E=5");
}

TEST_F(OnlineTest, AnAccountKeepsItsNameAndDataToItself) {
    const std::string device = Services().DeviceId();
    Services().Backend().Login(device);
    // A blank name, one of 26 characters and one with a line break are all refused.
    for (const std::string& name : {std::string(" "), std::string(26, 'x'), std::string("two\nlines")}) {
        EXPECT_FALSE(Await(Services().Backend().SetDisplayName(name)));
    }
    Services().Backend().SetDisplayName(" Åse ");
    // Nothing waits for these two writes. The restart has to let them finish, or the name and the
    // data would be lost.
    Services().Backend().SetUserData("key", "sent as the game quit");

    RestartEngine();
    const PlayerProfile profile = *Await(Services().Backend().Login(device));
    EXPECT_EQ(profile.displayName, "Åse");
    EXPECT_EQ(*Await(Services().Backend().UserData("key")), "sent as the game quit");
    // The anonymous sign-in leads to the same player as the login with this device's id.
    EXPECT_EQ(*Await(Services().SignIn().SignInAnonymously()), profile.playerId);
    EXPECT_TRUE(Services().SignIn().IsSignedIn());
    Services().Backend().Login("another device");
    EXPECT_EQ(*Await(Services().Backend().UserData("key")), std::nullopt);
    // The device id must not appear in the file in readable form.
    EXPECT_FALSE(Contains(*ReadFile(file), device));
}

TEST_F(OnlineTest, EveryCallFailsOnABadFileAndWorksOnceItIsMended) {
    enum class Fault { Corrupt, Locked, FolderMissing };
    for (const Fault fault : EnumValues<Fault>()) {
        SCOPED_TRACE(EnumName(fault));
        RestartEngine();
        const std::string path = Format("{0}/{1}/world.db", dataDir, fault);
        // With a timeout of zero, a locked file fails at once instead of being waited for.
        Services().settings = {.servicesFile = path, .lockTimeoutMilliseconds = 0};
        std::optional<Database> rival;
        if (fault != Fault::FolderMissing) {
            // 4096 letters make a file that is no database, while for the lock an empty file is
            // enough to open. With the folder missing, nothing is written at all.
            WriteDataFile(Format("{0}/world.db", fault), std::string(fault == Fault::Corrupt ? 4096 : 0, 'x'));
        }
        if (fault == Fault::Locked) {
            // The exclusive transaction lasts as long as `rival` does, so resetting it later gives
            // the lock back.
            rival.emplace(path, 0).Execute("BEGIN EXCLUSIVE");
        }

        int waiting = 0;
        // Each answer adds one and takes it away again only if it fails with a reason. A success
        // is reported as a failure of the test, and an answer that never comes leaves the count
        // above zero.
        const auto expectFailure = [&](const auto&... answers) {
            waiting += sizeof...(answers);
            (answers.Then(*this, [] { ADD_FAILURE(); }, [&](const std::string& why) { waiting -= !why.empty(); }), ...);
        };
        DocumentStore& store = Services().Documents();
        GameBackend& backend = Services().Backend();
        expectFailure(store.Set("a", "b", {}), store.Add("a", {}), store.Get("a", "b"), store.Read({"a"}));
        expectFailure(backend.Login("id"), backend.SubmitScore(Endless, 1), backend.Balance("GL"),
                      backend.ServerTime());
        expectFailure(Services().Remote().Fetch(), Services().Store().CheckForUpdate());
        expectFailure(Services().SignIn().Initialize(), Services().SignIn().SignInAnonymously());
        Listen(*this, {"a"});
        // The second that passes in here also delivers the failures counted above, so `waiting`
        // can be checked only afterwards.
        EXPECT_EQ(TakeHeard(), "failed; ");
        EXPECT_EQ(waiting, 0);

        rival.reset();
        // SQLite takes an empty file for a new database, so the tables have to be made afresh. The
        // services are not restarted, and the listener that failed has to pick up again by itself.
        WriteDataFile(Format("{0}/world.db", fault), "");
        EXPECT_TRUE(Await(store.Add("a", {{"message", "back"}})));
        EXPECT_EQ(TakeHeard(), "Added back; ");
    }
}

TEST_F(OnlineTest, FramesGoOnWhileTheDatabaseIsLocked) {
    // Without lock step, frames do not wait for the database. The timeout of ten minutes keeps the
    // login from failing during the hundred frames.
    Services().settings = {.lockStep = false, .lockTimeoutMilliseconds = 600'000};
    std::optional<Database> rival(std::in_place, file, 0);
    rival->Execute("BEGIN EXCLUSIVE");
    const Answer<PlayerProfile> login = Services().Backend().Login("device");
    Step(100);
    EXPECT_FALSE(login.HasArrived());
    // Destroying the connection ends its transaction, and the waiting login can go through.
    rival.reset();
    EXPECT_TRUE(Await(login));
}

TEST_F(OnlineTest, TwoProcessesOnOneFileChatAndRankEachOther) {
    // The fork comes before the settings name the shared file, so each process opens it for
    // itself. An SQLite connection must not be carried across a fork.
    const pid_t other = fork();
    Services().settings = {.servicesFile = dataDir + "/world.db", .lockStep = false, .lockTimeoutMilliseconds = 60'000};
    if (other == 0) {
        Score("Leif", 70);
        // _exit ends the child without running destructors or the rest of the test program. Its
        // exit code tells the parent whether the message was stored.
        _exit(Await(Services().Documents().Add("chat", {{"message", "Hail!"}})) ? 0 : 1);
    }
    Listen(*this, {"chat"});
    Score("Åse", 40);
    int status = -1;
    waitpid(other, &status, 0);
    // Zero means that the child ended normally with code 0, so its score and message are in the
    // file by now.
    ASSERT_EQ(status, 0);

    while (heard.empty()) {
        // Waiting for any answer runs frames, which let the listener catch up. The check ends the
        // loop if the services stop working.
        ASSERT_TRUE(Await(Services().Backend().ServerTime()));
    }
    EXPECT_EQ(heard, "Added Hail!; ");
    EXPECT_EQ(Show(Services().Backend().Leaderboard(Endless, 0, 10)), "0:Leif=70 1:Åse=40");
}

TEST_F(OnlineTest, TheOperatorsLinesInTheDocumentationWork) {
    // Creates the tables and a player for the guide's commands to work on. Before they are run
    // there is no update to find and no review to ask for.
    Score("Åse", 40);
    EXPECT_EQ(*Await(Services().Store().CheckForUpdate()), UpdateStatus::NotAvailable);
    EXPECT_FALSE(Services().Store().RequestReview());

    const std::string guide = std::filesystem::canonical(ContentFolder()).parent_path() / "docs/services.md";
    constexpr std::string_view Command = R"(sqlite3 "$DB" ")";
    for (const std::string& line : Split(*ReadFile(guide), '\n')) {
        if (line.starts_with(Command)) {
            // Cuts the command's opening and the closing quote from the line, then turns each \"
            // of the shell into a plain quote. This works only while every command in the guide
            // stays on one line.
            const std::string sql =
                Replace(line.substr(Command.size(), line.size() - Command.size() - 1), "\\\"", "\"");
            sqlite3* connection = nullptr;
            sqlite3_open(file.c_str(), &connection);
            EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << line;
            sqlite3_close(connection);
        }
    }

    const std::vector<Document> mail = *Await(Services().Documents().Read({"mailMessages"}));
    ASSERT_EQ(mail.size(), 1U);
    EXPECT_EQ(mail[0].Text("rewardJson"), R"({"rewards": [{"resourceType": "Diamond", "amount": 50}]})");
    EXPECT_TRUE(DateTime::Parse(*mail[0].Text("createdAt"), "d.M.yyyy H:mm"));
    // A new account holds 0, so the 1 comes from the guide's commands.
    EXPECT_EQ(*Await(Services().Backend().Balance("GL")), 1);

    ASSERT_TRUE(Await(Services().Remote().Fetch()));
    // A fetched value is not seen until it is activated.
    EXPECT_EQ(Services().Remote().Integer("endless_level"), std::nullopt);
    Services().Remote().Activate();
    EXPECT_EQ(Services().Remote().Integer("endless_level"), 2);

    std::vector<StoreDialog> dialogs;
    Services().Store().OnDialog.Add(*this, [&](const StoreDialog& dialog) { dialogs.push_back(dialog); });
    EXPECT_EQ(*Await(Services().Store().CheckForUpdate()), UpdateStatus::Available);
    Services().Store().ShowUpdatePrompt({.forced = true});
    EXPECT_TRUE(Services().Store().RequestReview());
    ASSERT_EQ(dialogs.size(), 2U);
    // A forced update offers no way to decline, so the label is empty.
    EXPECT_EQ(dialogs[0].declineLabel, "");
    EXPECT_EQ(dialogs[0].link, "https://example.org/orskaldia");
    EXPECT_EQ(dialogs[1].link, "https://example.org/orskaldia/reviews");
}

} // namespace
} // namespace orsk
