#pragma once

namespace orsk::dev {

/// The prototypes of the card hand, the pause menu and the counters, and the interface's motions one by one.
void BuildInterfaceSandbox();

} // namespace orsk::dev
