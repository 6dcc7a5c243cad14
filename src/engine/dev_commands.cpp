/*
 * Keeps named functions in one shared map, each tied to its owner's ticket. Entries of dead owners
 * stay in the map but are skipped when listing or running.
 */
#include "engine/dev_commands.h"

#include "engine/application.h"
#include "engine/base/ordered_map.h"

namespace orsk {
namespace {

struct Command {
    Ticket owner;
    std::function<void()> run;
};

Static<OrderedMap<std::string, Command>> commands;

} // namespace

void DevCommands::Add(const Referable& owner, const std::string& name, std::function<void()> run) {
    if (App().developer) {
        (*commands)[name] = {owner.Identity(), std::move(run)};
    }
}

std::vector<std::string> DevCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, command] : *commands) {
        if (command.owner.IsValid()) {
            names.push_back(name);
        }
    }
    return names;
}

bool DevCommands::Run(std::string_view name) {
    // Works on a copy, so the function stays alive even if running it replaces its own entry.
    const Command command = commands->ValueOr(name);
    if (!command.owner.IsValid()) {
        return false;
    }
    command.run();
    return true;
}

} // namespace orsk
