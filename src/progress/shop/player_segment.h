#pragma once

#include "core/save/save_records.h"
#include "engine/scene/singleton.h"

#include <optional>

namespace orsk {

/// Sorts the player by the running total spent in the shop. Offers are chosen by the result.
class PlayerSegmentManager {
public:
    PlayerSegment CurrentSegment = PlayerSegment::Starter;

    void Initialize();
    static PlayerSegment CalculateSegment();
    /// Raise the record's running total first. Saves only when the segment changes.
    void UpdateOnPurchase();
    void PersistSegment() const;
};

/// Keeps the segment manager for the whole run.
class PlayerSegmentSystem final : public Survivor<PlayerSegmentSystem> {
public:
    std::optional<PlayerSegmentManager> Manager;

    /// Makes the manager, the first time.
    void Innit();
};

} // namespace orsk
