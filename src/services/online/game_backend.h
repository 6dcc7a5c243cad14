#pragma once

#include "engine/time/date_time.h"
#include "services/answer.h"

namespace orsk {

/// The player's account, as a login returns it.
struct PlayerProfile {
    std::string playerId;
    /// Empty until the player has chosen one.
    std::string displayName;
};

/// One row of a leaderboard: a player, their score and their place.
struct LeaderboardEntry {
    /// 0 is the best. Of equal scores, the earlier one stands higher.
    int position = 0;
    std::string playerId;
    std::string displayName;
    int value = 0;
};

/// Accounts, scores and what the server keeps for a player. Every call but `Login` fails unless a successful login
/// was asked for before it.
class GameBackend {
public:
    static constexpr int LongestDisplayName = 25;

    virtual ~GameBackend() = default;

    /// Makes the account when there is none for the id.
    virtual Answer<PlayerProfile> Login(const std::string& customId) = 0;
    /// Drops surrounding blanks, and refuses a name that is empty, too long or has control characters.
    virtual Answer<> SetDisplayName(const std::string& name) = 0;

    /// The leaderboard keeps the player's best.
    virtual Answer<> SubmitScore(const std::string& statistic, int value) = 0;
    virtual Answer<std::vector<LeaderboardEntry>> Leaderboard(const std::string& statistic, int start, int count) = 0;
    /// A player without a score gets the bottom of the board.
    virtual Answer<std::vector<LeaderboardEntry>> LeaderboardAroundPlayer(const std::string& statistic, int count) = 0;

    virtual Answer<std::optional<std::string>> UserData(const std::string& key) = 0;
    virtual Answer<> SetUserData(const std::string& key, const std::string& value) = 0;
    /// 0 when the player was never credited with the currency.
    virtual Answer<int> Balance(const std::string& currency) = 0;
    /// In UTC.
    virtual Answer<DateTime> ServerTime() = 0;
};

} // namespace orsk
