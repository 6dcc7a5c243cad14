#pragma once

namespace orsk::dev {

/// The main menu, without the tutorial, with the tools that poke the collection, the chests and the services.
void BuildMenuToolsScene();

} // namespace orsk::dev
