#pragma once

namespace orsk {
class Object;
} // namespace orsk

namespace orsk::dev {

/// A button for each of the `DevCommands` now on offer, by group, with a field that narrows them.
void BuildCommandTab(Object& panel);

} // namespace orsk::dev
