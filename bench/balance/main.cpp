/*
 * Prints the chosen balance tables and turns the way they ended into an exit status. Stop signals
 * are held back before anything else; then the arguments are parsed, the content's names are read
 * once, and each table is played and printed in turn with the same runner and roster. A failure in
 * one table ends the program, so the tables after it are not played.
 */
#include "app/asset_types.h"
#include "app/content_folder.h"
#include "core/definitions/hero_definition.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "driver/session.h"
#include "engine/text/strings.h"
#include "progress/campaign/level_database.h"
#include "tables.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace orsk::balance {
namespace {

template <class T> std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const T& asset : Assets::All<T>()) {
        names.push_back(asset.AssetName());
    }
    return names;
}

// The engine lives only as long as this call, so it is gone before a table forks its first child.
// The names are copied out as strings, which outlive it.
Roster ReadRoster() {
    const Engine engine(0);
    if (const std::vector<std::string> problems = LoadContent(ContentFolder(), GameAssetTypes()); !problems.empty()) {
        throw std::runtime_error(problems.front());
    }
    Roster roster{{}, NamesOf<TowerDefinitionSO>(), NamesOf<HeroInnitSO>(), NamesOf<SpellStrategySO>()};
    std::ranges::transform(LevelDatabase::Get().levels, std::back_inserter(roster.levels), &LevelData::sceneName);
    return roster;
}

/// A count of seeds, processes or rows, refused in words: CLI11's own ranges print the largest double.
const CLI::Validator CountFromOne(
    [](const std::string& text) {
        // CLI11 takes an empty string as a pass and any other as the error to show, so 0, a number
        // below 1, is answered with the range.
        const std::optional<int> count = ParseInt(text);
        return count && *count >= 1 ? "" : Format("a whole number from 1 to {0}", std::numeric_limits<int>::max());
    },
    "POSITIVE");

} // namespace
} // namespace orsk::balance

int main(int argc, char** argv) {
    using namespace orsk::balance;
    HoldStopSignals();
    std::vector<std::string> names;
    for (const auto& [name, table] : Tables()) {
        names.push_back(name);
    }
    Runner runner;

    CLI::App parser("Lets the bot play over many seeds, and prints the tables of docs/balance.md.",
                    "orskaldia-balance");
    parser.add_option("--seeds", runner.seeds)->check(CountFromOne)->capture_default_str();
    parser.add_option("--jobs", runner.jobs)->check(CountFromOne)->capture_default_str();
    parser
        .add_option("--rows", runner.rows,
                    "Plays only the first rows of each table, as a quick check; casual and earnest play the "
                    "whole campaign all the same. Default: all")
        ->check(CountFromOne);
    // The list is both the set of names allowed and the default. Names on the command line replace
    // it and play in the order given.
    parser.add_option("tables", names, "Default: all")->check(CLI::IsMember(names));
    CLI11_PARSE(parser, argc, argv);

    orsk::Log::consoleThreshold = orsk::LogLevel::Error;
    try {
        const Roster roster = ReadRoster();
        for (const std::string& name : names) {
            std::cout << "### " << name << "\n\n";
            Tables().ValueOr(name)(runner, roster);
            std::cout << '\n';
        }
        return EXIT_SUCCESS;
    } catch (const Interrupted& stop) {
        // Interrupted is a runtime_error, so its handler must stand before the general one, which
        // would return EXIT_FAILURE. SIGINT, signal 2, gives 130.
        std::cout.flush();
        std::cerr << stop.what() << ": the rows printed are those whose runs all ended.\n";
        // As a shell reports a program that the signal ended.
        return 128 + stop.signal;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
