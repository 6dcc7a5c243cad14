#pragma once

namespace orsk {

class LevelDefinition;

/// Makes every object of a level, and the survivors that it needs when it is the first scene of a run.
void BuildLevelScene(const LevelDefinition& level);

/// Adds a scene for each level of the content.
void AddLevelScenes();

} // namespace orsk
