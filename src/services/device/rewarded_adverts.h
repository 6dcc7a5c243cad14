#pragma once

#include "services/answer.h"

namespace orsk {

enum class AdvertOutcome { Skipped, Completed, Unknown };

/// Adverts that a player chooses to watch for a reward.
class RewardedAdverts {
public:
    virtual ~RewardedAdverts() = default;

    virtual bool IsSupported() const = 0;
    /// True from the arrival of the answer to `Initialize`.
    virtual bool IsInitialized() const = 0;
    virtual Answer<> Initialize(const std::string& gameId, bool testMode) = 0;

    virtual Answer<> Load(const std::string& placement) = 0;
    /// Uses up the loaded advert, and answers when it is over. Fails when none is loaded or one is showing.
    virtual Answer<AdvertOutcome> Show(const std::string& placement) = 0;

    /// With the placement, in a later frame than `Show`.
    Event<const std::string&> OnStarted;
};

} // namespace orsk
