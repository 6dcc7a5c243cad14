/*
 * Lists the registered developer commands as buttons under group headings, with a text filter
 * above. Each change of the filter clears the list and builds it again from the current names.
 */
#include "devtools/overlay/command_tab.h"

#include "devtools/bench/bench.h"
#include "engine/dev_commands.h"
#include "engine/text/strings.h"

#include <algorithm>

namespace orsk::dev {
namespace {

constexpr int Columns = 3;

/// "Cards/Play" of "Cards/Play/Meteor".
std::string GroupOf(const std::string& command) { return command.substr(0, command.rfind('/')); }

void ListCommands(ScrollList& list, std::string_view filter) {
    std::vector<std::string> commands = DevCommands::Names();
    // The filter ignores case and outer spaces, and an empty one keeps every command.
    std::erase_if(commands, [&](const std::string& name) { return !Contains(ToLower(name), ToLower(Trim(filter))); });
    // The loop below starts a new grid whenever the group changes, so equal groups must be
    // adjacent. A stable sort keeps the commands of a group in their given order.
    std::ranges::stable_sort(commands, {}, GroupOf);

    list.Clear();
    list.ScrollToStart();
    Group* grid = nullptr;
    for (const std::string& command : commands) {
        if (const std::string group = GroupOf(command); !grid || grid->object.name != group) {
            AddLabel(list.content, "Group", group).AlignLeft();
            grid = &AddToolGrid(list.content, Columns);
            grid->object.name = group;
        }
        // A name without a slash is shown whole, as `npos + 1` wraps to 0. The command is captured
        // by copy because the list of names is gone by the time of a tap.
        AddToolButton(*grid, command.substr(command.rfind('/') + 1)).Does([command] { DevCommands::Run(command); });
    }
}

} // namespace

void BuildCommandTab(Object& panel) {
    TextField& filter = AddTextField(panel, "CommandFilter", "Filter").FillWidth();
    ScrollList& list = AddScrollList(panel, "CommandList", "No commands.");
    filter.OnChanged.Add(list, [&list](const std::string& text) { ListCommands(list, text); });
    ListCommands(list, {});
}

} // namespace orsk::dev
