#pragma once

namespace orsk {

class LevelMap;

/// Adds the prompts and markers that the tutorial's steps show in a level, and lets the steps deal the first hand and
/// summon the hero. It adds nothing to the levels that the tutorial does not visit.
void BuildLevelTutorial(const LevelMap& map);

} // namespace orsk
