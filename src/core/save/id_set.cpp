/*
 * Adds ids without repeats and, after reading from an archive, refills the list through Add, so
 * that a stored duplicate collapses into its first occurrence.
 */
#include "core/save/id_set.h"

#include "engine/data/archive.h"

namespace orsk {

bool IdSet::Add(std::string_view id) {
    const bool isNew = !Contains(id);
    if (isNew) {
        ids.emplace_back(id);
    }
    return isNew;
}

void Transfer(Archive& a, IdSet& set) {
    Transfer(a, set.ids);
    if (a.IsReading()) {
        for (const std::string& id : std::exchange(set.ids, {})) {
            set.Add(id);
        }
    }
}

} // namespace orsk
