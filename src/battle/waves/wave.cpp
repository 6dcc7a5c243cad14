/*
 * Answers whether a wave holds a boss, and merges added enemies into its groups by path and kind.
 */
#include "battle/waves/wave.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/waves/wave_path.h"

namespace orsk {

bool Wave::HasBoss() const {
    return std::ranges::any_of(pathGroups, [](const PathGroup& part) {
        return std::ranges::any_of(part.enemyGroups,
                                   [](const EnemyGroup& group) { return group.enemyInnitData->IsBoss; });
    });
}

// Path and kind are matched by address, not by content. A new group starts at 0 so that both cases
// end in the same addition: adding 3 and then 2 of one kind on one path leaves a single group of
// 5.
void Wave::Add(const WavePath& path, const EnemyInnitDataSO& kind, int count) {
    auto part = std::ranges::find_if(pathGroups, [&](const PathGroup& other) { return other.path == &path; });
    std::vector<EnemyGroup>& groups = (part == pathGroups.end() ? pathGroups.emplace_back(path) : *part).enemyGroups;
    auto group = std::ranges::find_if(groups, [&](const EnemyGroup& other) { return other.enemyInnitData == &kind; });
    (group == groups.end() ? groups.emplace_back(kind, 0) : *group).count += count;
}

} // namespace orsk
