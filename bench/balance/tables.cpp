/*
 * Plays trials and condenses their attempts into Markdown rows. Most tables describe their columns
 * as half-filled trials and leave the rest to PrintGrid, which completes them for each row, plays
 * them together and prints the row. The campaign tables instead play one trial without a scene and
 * split its attempts by level. A row is printed only after its runs have ended, so an exception
 * from the runner leaves the rows before it whole.
 */
#include "tables.h"

#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "progress/campaign/difficulty_config.h"

#include <iostream>
#include <ranges>

namespace orsk::balance {
namespace {

using Cells = std::vector<std::string>;
using Attempts = std::vector<Attempt>;

constexpr int TopLevel = 40;

// The flush of std::endl shows each row before the long wait for the next one.
void PrintRow(const Cells& cells) { std::cout << "| " << Join(cells, " | ") << " |" << std::endl; }

void PrintHead(const Cells& cells) {
    PrintRow(cells);
    PrintRow(Cells(cells.size(), "---"));
}

Attempts Flatten(const Runs& runs) {
    Attempts all;
    for (const Attempts& run : runs) {
        all.insert(all.end(), run.begin(), run.end());
    }
    return all;
}

// The measure may be a data member, a member function or a lambda. A bool counts as 0 or 1, so
// three wins in four attempts give 0.75. No attempts give 0, as the divisor is at least 1.
template <class Measure> float Mean(const Attempts& attempts, Measure measure) {
    float sum = 0;
    for (const Attempt& attempt : attempts) {
        sum += float(std::invoke(measure, attempt));
    }
    return sum / float(Max(Count(attempts), 1));
}

/// The share of wins without a revive and, in brackets, the castle's health, which is 0 where it fell.
std::string Wins(const Attempts& attempts) {
    // Health is averaged over all attempts, not over the wins alone: two clean wins at 0.8 and 0.6
    // among four attempts give 1.4 / 4, so the cell reads 50% (35%). A win that took a revive
    // counts as 0 in both figures.
    return Format("{0:0%} ({1:0%})", Mean(attempts, &Attempt::WonCleanly),
                  Mean(attempts, [](const Attempt& a) { return a.WonCleanly() ? a.health : 0; }));
}

std::string Waves(const Attempts& attempts) { return Format("{0:F1}", Mean(attempts, &Attempt::wave)); }

/// A trial, which each row of a table completes.
struct Column {
    std::string title;
    Trial trial;
    std::string (*show)(const Attempts&) = Wins;
};

/// Plays every column for every row, which `apply` writes into the trial.
void PrintGrid(const Runner& runner, const std::string& corner, const Cells& rows, const std::vector<Column>& columns,
               const std::function<void(Trial&, const std::string&)>& apply) {
    Cells head{corner};
    std::ranges::transform(columns, std::back_inserter(head), &Column::title);
    PrintHead(head);
    for (const std::string& row : rows | std::views::take(runner.rows)) {
        // A row's trials go to the runner in one call, so that its jobs are shared among all
        // columns: three columns with 20 seeds make 60 runs. Each trial is a copy of its column's,
        // so nothing from one row reaches the next, and the results come back in the order of the
        // columns.
        std::vector<Trial> trials;
        for (const Column& column : columns) {
            apply(trials.emplace_back(column.trial), row);
        }
        const std::vector<Runs> results = runner.Play(trials);
        Cells cells{row};
        for (int i = 0; i < Count(columns); ++i) {
            cells.push_back(columns[i].show(Flatten(results[i])));
        }
        PrintRow(cells);
    }
}

void SetScene(Trial& trial, const std::string& scene) { trial.scene = scene; }

// Replaces the whole loadout, so a tower, spell or hero that a column had chosen would be lost.
// The row must be a number, as the result of ParseInt is used unchecked.
void SetLevel(Trial& trial, const std::string& level) { trial.loadout = Loadout::AllAt(*ParseInt(level)); }

// The effort is a template argument so that each instance is a plain function, as Table needs.
template <Effort effort> void Campaign(const Runner& runner, const Roster& roster) {
    const Runs runs = runner.Play({{.effort = effort}}).front();
    const Attempts all = Flatten(runs);
    PrintHead({"level", "first try", "attempts", "minutes", "tower level", "player level"});
    for (int level = 1; level <= Count(roster.levels); ++level) {
        Attempts firsts;
        for (const Attempts& run : runs) {
            // The first match is the run's first try at the level, as attempts are stored in the
            // order they were recorded. Each run must hold an attempt at every level.
            firsts.push_back(*std::ranges::find(run, level, &Attempt::level));
        }
        PrintRow({roster.levels[level - 1], Wins(firsts),
                  Format("{0:F1}", float(std::ranges::count(all, level, &Attempt::level)) / float(Count(runs))),
                  Format("{0:F1}", Mean(firsts, &Attempt::minutes)),
                  Format("{0:F1}", Mean(firsts, &Attempt::towerLevel)),
                  Format("{0:F1}", Mean(firsts, &Attempt::playerLevel))});
    }
    const auto [fewest, most] = std::ranges::minmax(runs, {}, &Attempts::size);
    // Attempts per run, which also turns minutes per attempt into minutes per run: two runs of 5
    // and 7 attempts and 36 minutes in all give 6 attempts, and 3 * 6 = 18 minutes.
    const float each = float(Count(all)) / float(Count(runs));
    PrintRow({"all", "", Format("{0:F1} ({1} to {2})", each, fewest.size(), most.size()),
              Format("{0:F0}", Mean(all, &Attempt::minutes) * each), "", ""});
}

void Levels(const Runner& runner, const Roster& roster) {
    PrintGrid(runner, "level", roster.levels, {{"idle", {.effort = Effort::Idle}}, {"earnest", {}}}, SetScene);
}

// The trial passed in holds what all columns share, and the rows must fill in something other than
// the difficulty.
std::vector<Column> EachDifficulty(const Trial& trial) {
    std::vector<Column> columns;
    for (const DifficultyEntry& row : DifficultyConfig::Presets) {
        columns.emplace_back(DifficultyConfig::DisplayName(row.difficulty), trial).trial.difficulty = row.difficulty;
    }
    return columns;
}

/// Halfway, where the starting loadout neither always wins nor always loses.
void Difficulties(const Runner& runner, const Roster& roster) {
    // The lower middle of an even count: of 20 levels, index 9, which is the tenth.
    PrintGrid(runner, "level", {roster.levels[(roster.levels.size() - 1) / 2]}, EachDifficulty({}), SetScene);
}

void Finale(const Runner& runner, const Roster& roster) {
    PrintGrid(runner, "loadout level", {"1", ToText(TopLevel)}, EachDifficulty({roster.levels.back()}), SetLevel);
}

void Modes(const Runner& runner, const Roster& /*roster*/) {
    const auto wavesAndMinutes = [](const Attempts& all) {
        return Format("wave {0}, {1:F0} min", Waves(all), Mean(all, &Attempt::minutes));
    };
    PrintGrid(runner, "loadout level", {"1", "10", ToText(TopLevel)},
              {{"endless", {"Level_Endless"}, wavesAndMinutes}, {"boss rush", {"BossRushScene"}, wavesAndMinutes}},
              SetLevel);
}

/// The wave that an endless run reaches, with one part of the loadout at several levels and the rest at 1.
std::vector<Column> EndlessAt(int Loadout::* part, std::initializer_list<int> levels) {
    std::vector<Column> columns;
    for (const int level : levels) {
        columns.push_back({Format("level {0}", level), {"Level_Endless"}, Waves});
        // Only the chosen part is raised, so rows for these columns must set a name and leave the
        // levels alone, as SetLevel would undo this.
        columns.back().trial.loadout.*part = level;
    }
    return columns;
}

void Towers(const Runner& runner, const Roster& roster) {
    std::vector<Column> columns = EndlessAt(&Loadout::towerLevel, {1, 20});
    columns.push_back({"level 10, with Archer and Bomber",
                       {"Level_Endless", {.towers = {"Archer", "Bomber"}, .towerLevel = 10}},
                       Waves});
    PrintGrid(runner, "tower", roster.towers, columns, [](Trial& trial, const std::string& id) {
        // The third column already has Archer and Bomber, so their own rows play two towers there,
        // not three with one twice. In the other columns the row's tower stands alone.
        if (std::ranges::count(trial.loadout.towers, id) == 0) {
            trial.loadout.towers.push_back(id);
        }
    });
}

void Heroes(const Runner& runner, const Roster& roster) {
    PrintGrid(runner, "hero", roster.heroes, EndlessAt(&Loadout::heroLevel, {1, TopLevel}),
              [](Trial& trial, const std::string& id) { trial.loadout.hero = id; });
}

void Spells(const Runner& runner, const Roster& roster) {
    PrintGrid(runner, "spell", roster.spells, EndlessAt(&Loadout::spellLevel, {1, TopLevel}),
              [](Trial& trial, const std::string& id) { trial.loadout.spell = id; });
}

} // namespace

const OrderedMap<std::string, Table>& Tables() {
    static const OrderedMap<std::string, Table> tables{{"casual", Campaign<Effort::Casual>},
                                                       {"earnest", Campaign<Effort::Earnest>},
                                                       {"levels", Levels},
                                                       {"difficulties", Difficulties},
                                                       {"finale", Finale},
                                                       {"towers", Towers},
                                                       {"heroes", Heroes},
                                                       {"spells", Spells},
                                                       {"modes", Modes}};
    return tables;
}

} // namespace orsk::balance
