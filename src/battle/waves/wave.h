#pragma once

#include "battle/waves/wave_data.h"

namespace orsk {

class WavePath;

/// The part of a wave that takes one of the scene's paths.
struct PathGroup {
    Ref<const WavePath> path;
    std::vector<EnemyGroup> enemyGroups;
};

/// A wave as it is played. It is good for as long as its level is loaded.
struct Wave {
    std::vector<PathGroup> pathGroups;

    bool HasBoss() const;
    /// Joins the group of that kind on that path, or else makes one of tier 1.
    void Add(const WavePath& path, const EnemyInnitDataSO& kind, int count);
};

} // namespace orsk
