#pragma once

#include "driver/bot.h"

namespace orsk::driver {

/// How one try at a level went. It is read off the game for the record; the bot does not play by it.
struct Attempt {
    /// The campaign's level, from 1, or 0 for another scene.
    int level = 0;
    bool won = false;
    int revives = 0;
    /// The share of their health that the castles have left.
    float health = 0;
    int wave = 0;
    /// The score of an endless run.
    int kills = 0;
    float minutes = 0;
    /// The mean level of the equipped towers.
    float towerLevel = 0;
    int playerLevel = 0;

    bool WonCleanly() const { return won && revives == 0; }
};

std::string Describe(const Attempt& attempt);

/// Plays the running level up to its end panel.
Attempt AttemptLevel(const Player& player, Effort effort);

constexpr int MostCampaignAttempts = 40;

/// Plays the tutorial if it is due, and then every level of Normal with only what it earns. It spends between levels,
/// moves the clock when it is out of energy, and after two defeats running wins the level before once more.
/// It is `Stuck` when `MostCampaignAttempts` are not enough.
void PlayCampaign(const Player& player, Effort effort, const std::function<void(const Attempt&)>& report);

} // namespace orsk::driver
