#pragma once

#include "core/definitions/difficulty.h"
#include "driver/campaign.h"

#include <limits>
#include <stdexcept>

namespace orsk::balance {

using driver::Attempt;
using driver::Effort;

/// What the bot takes into a level. It has no revives.
struct Loadout {
    /// Whatever is left empty is the new player's.
    std::vector<std::string> towers;
    std::string spell;
    std::string hero;
    /// Towers and spells are as rare as their level needs.
    int towerLevel = 1;
    int spellLevel = 1;
    int heroLevel = 1;

    static Loadout AllAt(int level) { return {.towerLevel = level, .spellLevel = level, .heroLevel = level}; }
};

/// One thing to measure: a level with a loadout or, with no scene, the whole campaign from an empty data folder.
struct Trial {
    std::string scene;
    Loadout loadout;
    Effort effort = Effort::Earnest;
    MapDiffuculty difficulty = MapDiffuculty::Normal;
};

/// The attempts of one trial, a list for each seed.
using Runs = std::vector<std::vector<Attempt>>;

/// Plays trials in child processes, as a process holds one game at a time.
struct Runner {
    int seeds = 20;
    int jobs = 4;
    /// How many rows of each table to play, from the first. A campaign table plays the whole campaign all the same.
    int rows = std::numeric_limits<int>::max();

    /// Plays each trial with the seeds from 1 on. It throws when the bot got stuck in any, and `Interrupted` when a
    /// stop signal came, once it has ended the runs under way and removed their folders.
    std::vector<Runs> Play(const std::vector<Trial>& trials) const;
};

/// An interrupt, a termination or a hang-up, heard while trials played or before.
class Interrupted : public std::runtime_error {
public:
    explicit Interrupted(int signal);
    int signal;
};

/// Holds back an interrupt, a termination and a hang-up from here on, so that none ends the program outright while its
/// runs play or between tables: `Runner::Play` hears them. One that the program was started to ignore, as under
/// nohup, stays ignored.
void HoldStopSignals();

} // namespace orsk::balance
