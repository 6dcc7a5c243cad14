#pragma once

namespace orsk::dev {

/// A level for trying heroes, abilities and spells. Its commands, all under "Sandbox/", swap each of them and bring
/// enemies. It also shows the older ability buttons and the unused blasts.
void BuildAbilitySandbox();

} // namespace orsk::dev
