/*
 * Plays the part of an online game server on a local SQLite file. Each call packs its arguments
 * into a job for the worker, which reads or writes the tables and returns the answer. `Login` puts
 * the player into a shared session, and the other calls go through `AsPlayer`, which hands that
 * player to the job or fails when there is none. The identity opens accounts in the same way but
 * leaves the session alone, so signing in there does not log in to the backend.
 */
#include "engine/math/scalar.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "services/online/database_worker.h"
#include "services/online/embedded_services.h"
#include "services/online/game_backend.h"
#include "services/online/player_identity.h"
#include "services/storage/crypto.h"

#include <algorithm>

namespace orsk {
namespace {

using Board = std::vector<LeaderboardEntry>;

/// A custom id is all that it takes to log in, and every game can read the file, so only a digest of it is stored.
PlayerProfile OpenAccount(Database& database, const std::string& customId) {
    // The same custom id leads to the same account each time, as the player's id is the first 16
    // hex digits of the digest.
    const std::string id = ToUpper(Sha256Hex("account " + customId).substr(0, 16));
    if (Rows row = database.Query("SELECT display_name FROM players WHERE id = ?1", id); row.Next()) {
        return {id, row.Text(0)};
    }
    // Another game may add the same player between the query and this line; IGNORE then keeps the
    // row that is there.
    database.Execute("INSERT OR IGNORE INTO players (id) VALUES (?1)", id);
    return {id, ""};
}

Board ReadBoard(Database& database, const std::string& statistic, std::int64_t start, int count) {
    // Positions count from 0, so a negative start begins at the top. SQLite takes a negative LIMIT
    // as no limit, which is why a count below 0 is raised to 0.
    Rows row = database.Query("SELECT position, player, display_name, value FROM leaderboards "
                              "WHERE statistic = ?1 AND position >= ?2 ORDER BY position LIMIT max(?3, 0)",
                              statistic, start, count);
    Board board;
    while (row.Next()) {
        board.push_back({Saturate(row.Integer(0)), row.Text(1), row.Text(2), Saturate(row.Integer(3))});
    }
    return board;
}

// Bytes are compared unsigned: those of non-ASCII letters in UTF-8 are 0x80 and up, and as signed
// values they would fall below the space and be refused like control characters.
bool IsFitName(std::string_view name) {
    return !name.empty() && TextLength(name) <= GameBackend::LongestDisplayName &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

class SqliteBackend final : public GameBackend {
public:
    explicit SqliteBackend(DatabaseWorker& databaseWorker) : worker(databaseWorker) {}

    Answer<PlayerProfile> Login(const std::string& customId) override {
        return worker.Ask<PlayerProfile>([customId, player = session](Database& database) -> Result<PlayerProfile> {
            if (customId.empty()) {
                return Failure{"a login needs an id"};
            }
            // The session changes only after the account is open, so a failed login leaves the
            // player of an earlier one in place.
            PlayerProfile profile = OpenAccount(database, customId);
            *player = profile.playerId;
            return profile;
        });
    }

    Answer<> SetDisplayName(const std::string& name) override {
        // Trimmed before the check, so a name of nothing but blanks is refused as empty.
        return AsPlayer<Done>([fit = std::string(Trim(name))](Database& database, const Id& player) -> Result<> {
            if (!IsFitName(fit)) {
                return Failure{"a name is one line of 1 to " + std::to_string(LongestDisplayName) + " characters"};
            }
            database.Execute("UPDATE players SET display_name = ?2 WHERE id = ?1", player, fit);
            return Done();
        });
    }

    // With 50 stored, sending 40 or 50 writes nothing, and 60 replaces the row.
    Answer<> SubmitScore(const std::string& statistic, int value) override {
        return AsPlayer<Done>([=](Database& database, const Id& player) {
            // A better score is a new row, and so ranks below the equal scores that were there first.
            database.Execute("REPLACE INTO scores SELECT ?1, ?2, ?3 WHERE NOT EXISTS "
                             "(SELECT 1 FROM scores WHERE statistic = ?1 AND player = ?2 AND value >= ?3)",
                             statistic, player, value);
            return Done();
        });
    }

    Answer<Board> Leaderboard(const std::string& statistic, int start, int count) override {
        return AsPlayer<Board>(
            [=](Database& database, const Id& /*player*/) { return ReadBoard(database, statistic, start, count); });
    }

    Answer<Board> LeaderboardAroundPlayer(const std::string& statistic, int count) override {
        return AsPlayer<Board>([=](Database& database, const Id& player) {
            Rows place = database.Query("SELECT count(*), coalesce(max(position) FILTER (WHERE player = ?2), count(*)) "
                                        "FROM leaderboards WHERE statistic = ?1",
                                        statistic, player);
            place.Next();
            // The player stands in the middle unless the board ends first. Of 100 entries with a
            // count of 10, position 40 starts at 35, and 98 starts at min(93, 90) = 90 for a full
            // page. Position 2 gives -3, which reads from the top. A player without a score counts
            // as position 100 and sees the last ten.
            const std::int64_t start = std::min(place.Integer(1) - count / 2, place.Integer(0) - count);
            return ReadBoard(database, statistic, start, count);
        });
    }

    Answer<std::optional<std::string>> UserData(const std::string& key) override {
        return AsPlayer<std::optional<std::string>>([=](Database& database, const Id& player) {
            Rows row = database.Query("SELECT value FROM user_data WHERE player = ?1 AND key = ?2", player, key);
            return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
        });
    }

    Answer<> SetUserData(const std::string& key, const std::string& value) override {
        return AsPlayer<Done>([=](Database& database, const Id& player) {
            database.Execute("REPLACE INTO user_data VALUES (?1, ?2, ?3)", player, key, value);
            return Done();
        });
    }

    Answer<int> Balance(const std::string& currency) override {
        return AsPlayer<int>([=](Database& database, const Id& player) {
            Rows row =
                database.Query("SELECT amount FROM balances WHERE player = ?1 AND currency = ?2", player, currency);
            return row.Next() ? Saturate(row.Integer(0)) : 0;
        });
    }

    /// The server is this machine.
    Answer<DateTime> ServerTime() override {
        return AsPlayer<DateTime>(
            [now = Clock::UtcNow()](Database& /*database*/, const Id& /*player*/) { return now; });
    }

private:
    using Id = std::string;

    template <class T, class Work> Answer<T> AsPlayer(Work work) {
        // The player is looked up when the job runs, after the jobs queued before it. The job
        // shares ownership of the session, so it can still run once the backend is gone.
        return worker.Ask<T>([work = std::move(work), player = session](Database& database) -> Result<T> {
            if (player->empty()) {
                return Failure{"not logged in"};
            }
            return work(database, *player);
        });
    }

    DatabaseWorker& worker;
    /// Who is logged in. Only jobs touch it, so a call may follow a login that has not been answered yet.
    std::shared_ptr<Id> session = std::make_shared<Id>();
};

class SqliteIdentity final : public PlayerIdentity, public Referable {
public:
    SqliteIdentity(DatabaseWorker& databaseWorker, std::string device)
        : worker(databaseWorker), deviceId(std::move(device)) {}

    Answer<> Initialize() override {
        // The job is empty, but the worker opens the file before running it, so the answer tells
        // whether that worked.
        return worker.Ask<Done>([](Database& /*opened*/) { return Done(); });
    }

    Answer<std::string> SignInAnonymously() override {
        // The device id serves as the custom id of the account. `playerId` is set when the answer
        // arrives and is empty until then.
        return worker.Ask<PlayerProfile>([id = deviceId](Database& database) { return OpenAccount(database, id); })
            .Map(*this, [this](const PlayerProfile& profile) { return playerId = profile.playerId; });
    }

    const std::string& PlayerId() const override { return playerId; }

private:
    DatabaseWorker& worker;
    std::string deviceId;
    std::string playerId;
};

} // namespace

std::shared_ptr<GameBackend> EmbeddedBackend(DatabaseWorker& worker) { return std::make_shared<SqliteBackend>(worker); }

std::shared_ptr<PlayerIdentity> EmbeddedIdentity(DatabaseWorker& worker, std::string deviceId) {
    return std::make_shared<SqliteIdentity>(worker, std::move(deviceId));
}

} // namespace orsk
