#pragma once

#include "engine/base/per_run.h"

namespace orsk {

/// Keeps a price and its goods together in the file. While one is open no save reaches the file: a save that anything
/// asks for meanwhile, such as the quests counting a spend of gold, waits, and the last scope to close writes the
/// record once, with the price and the goods both in it. A kill before that finds the record as it was before the
/// price.
///
/// Open one before the price is taken and keep it until the goods are given: `const PurchaseScope purchase;`. The
/// wallet logs an error for a spend with none open, so a path that forgets it fails its tests.
class PurchaseScope {
public:
    PurchaseScope() { ++*open; }
    ~PurchaseScope();
    PurchaseScope(const PurchaseScope&) = delete;
    PurchaseScope& operator=(const PurchaseScope&) = delete;

    /// True while a purchase is under way.
    static bool IsOpen() { return *open > 0; }
    /// For the save that asks to be written: during a purchase it marks the save as owed, to be written as the
    /// purchase ends, and answers true; otherwise it answers false and the save goes ahead.
    static bool OweSave();

private:
    static inline Static<int> open{0};
    static inline Static<bool> owed{false};
};

} // namespace orsk
