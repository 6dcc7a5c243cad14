#pragma once

namespace orsk::dev {

/// The screens that the collection has replaced, working on the real save. They take gold for levels that nothing
/// uses, and select and level heroes without their limits, so players never see them.
void BuildOlderCollectionScene();

} // namespace orsk::dev
