#pragma once

#include <string>
#include <vector>

namespace orsk {

/// Turns equal instances into one of the next rarity, which keeps their best level, their highest stats and all their
/// passives, and is not equipped. A success is saved; a failure changes nothing and empties `resultInstanceID`.
class MergeService {
public:
    enum class MergeResult {
        Success,
        NotEnoughInstances,
        DifferentDefinitions,
        DifferentRarities,
        CannotMerge,
        InstanceNotFound,
        DefinitionNotFound,
    };

    MergeResult TryMergeTowerInstances(const std::vector<std::string>& instanceIDs,
                                       std::string& resultInstanceID) const;
    MergeResult TryMergeSpellInstances(const std::vector<std::string>& instanceIDs,
                                       std::string& resultInstanceID) const;
};

} // namespace orsk
