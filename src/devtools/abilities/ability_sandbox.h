#pragma once

namespace orsk::dev {

/// A level with one tower built and no hand dealt, for trying heroes, abilities and spells. Its commands, all under
/// "Sandbox/", swap each of them and bring enemies; it also shows the older ability buttons and the unused blasts.
void BuildAbilitySandbox();

} // namespace orsk::dev
