/*
 * Wraps SQLite so that opening, preparing, binding and stepping end in an exception with the
 * connection's own message when they fail. `Database` gives a new file its tables and hands out
 * statements as `Rows`, which are bound first and then stepped. A `Rows` must not outlive its
 * `Database`, because SQLite refuses to close a connection with open statements.
 */
#include "services/online/database.h"

#include <sqlite3.h>
#include <utility>

namespace orsk {
namespace {

// Operators write to these tables by hand; docs/services.md describes them.
constexpr const char* Schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS documents (
        collection TEXT NOT NULL,
        id TEXT NOT NULL DEFAULT (lower(hex(randomblob(10)))),
        fields TEXT NOT NULL CHECK (json_type(fields) = 'object'),
        PRIMARY KEY (collection, id));
    CREATE TABLE IF NOT EXISTS remote_values (key TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS players (
        id TEXT NOT NULL PRIMARY KEY,
        display_name TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS scores (
        statistic TEXT NOT NULL,
        player TEXT NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (statistic, player));
    CREATE VIEW IF NOT EXISTS leaderboards AS
        SELECT statistic, player, display_name, value,
               row_number() OVER (PARTITION BY statistic ORDER BY value DESC, scores.rowid) - 1 AS position
        FROM scores JOIN players ON players.id = player;
    CREATE TABLE IF NOT EXISTS user_data (
        player TEXT NOT NULL,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS balances (
        player TEXT NOT NULL,
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL,
        PRIMARY KEY (player, currency));
    PRAGMA user_version = 1;
    COMMIT;
)";

[[noreturn]] void Throw(sqlite3* connection) { throw DatabaseError(sqlite3_errmsg(connection)); }

} // namespace

Rows::Rows(sqlite3_stmt* prepared) : statement(prepared, sqlite3_finalize) {}

void Rows::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        Throw(sqlite3_db_handle(statement.get()));
    }
}

void Rows::Bind(int index, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL and the NOT NULL
    // columns would refuse.
    const char* characters = text.empty() ? "" : text.data();
    // TRANSIENT makes SQLite copy the text, since the view may be gone before the statement is
    // stepped.
    Check(sqlite3_bind_text64(statement.get(), index, characters, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(int index, std::int64_t number) { Check(sqlite3_bind_int64(statement.get(), index, number)); }

bool Rows::Next() {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

std::string Rows::Text(int column) const {
    // The text is asked for before its size, because reading it may convert the value and change
    // the byte count.
    const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return characters ? std::string(characters, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement.get(), column); }

Database::Database(const std::string& path, int lockTimeoutMilliseconds) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite may hand over a connection even when opening fails. Owning it first gets it closed,
    // after its message has gone into the exception.
    connection.reset(opened);
    if (status != SQLITE_OK) {
        Throw(opened);
    }
    sqlite3_busy_timeout(opened, lockTimeoutMilliseconds);
    const auto isSetUp = [this] {
        Rows version = Query("PRAGMA user_version");
        return version.Next() && version.Integer(0) > 0;
    };
    // Two games may both find version 0. The script takes the write lock at once, so the second
    // waits and then finds the tables there. The version is set in the same transaction, so above
    // 0 the tables are complete.
    if (!isSetUp()) {
        RunScript(Schema);
    }
}

Rows Database::Prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
        Throw(connection.get());
    }
    return Rows(prepared);
}

void Database::RunScript(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Throw(connection.get());
    }
}

bool Database::TakeChanged() {
    Rows others = Query("PRAGMA data_version");
    others.Next();
    // The first number moves when another connection commits, the second when this one changes
    // rows. After (3, 10), a row written here gives (3, 11). The initial -1s make the first call
    // report a change.
    const std::pair<std::int64_t, std::int64_t> version(others.Integer(0), sqlite3_total_changes64(connection.get()));
    return std::exchange(seenVersion, version) != version;
}

} // namespace orsk
