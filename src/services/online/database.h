#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orsk {

/// Ends a job on the database; the asker gets its text as the reason.
class DatabaseError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A prepared statement with its values bound, and the row that it stands on.
class Rows {
public:
    /// Moves to the next row, the first included; false when there is none.
    bool Next();
    std::string Text(int column) const;
    std::int64_t Integer(int column) const;

private:
    friend class Database;
    explicit Rows(sqlite3_stmt* prepared);
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t number);
    void Check(int status) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// A connection to the services file, which it gives its tables when they are missing. Any failure is a
/// `DatabaseError`.
class Database {
public:
    Database(const std::string& path, int lockTimeoutMilliseconds);

    /// The SQL can only be a literal: values reach it by being bound to ?1, ?2...
    template <std::size_t Size, class... Values> Rows Query(const char (&sql)[Size], const Values&... values) {
        Rows rows = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }
    template <std::size_t Size, class... Values> void Execute(const char (&sql)[Size], const Values&... values) {
        for (Rows rows = Query(sql, values...); rows.Next();) {
        }
    }

    /// Whether this or any other connection has written since the last call.
    bool TakeChanged();

private:
    Rows Prepare(const char* sql);
    void RunScript(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::pair<std::int64_t, std::int64_t> seenVersion{-1, -1};
};

} // namespace orsk
