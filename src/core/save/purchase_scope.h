#pragma once

#include "engine/base/per_run.h"

#include <string_view>

namespace orsk {

/// Keeps a price and its goods together in the file. While one is open no save reaches the file: a save that anything
/// asks for meanwhile, such as the quests counting a spend of gold, waits, and the last scope to close writes the
/// record once, with the price and the goods both in it. A kill before that finds the record as it was before the
/// price.
///
/// Open one before the price is taken and keep it until the goods are given: `const PurchaseScope purchase;`. Whatever
/// takes a price, the wallet and the boss-rush keys, says so with `CheckPrice`, so a path that forgets it fails its
/// tests.
class PurchaseScope {
public:
    PurchaseScope() { ++*open; }
    ~PurchaseScope();
    PurchaseScope(const PurchaseScope&) = delete;
    PurchaseScope& operator=(const PurchaseScope&) = delete;

    /// True while a purchase is under way.
    static bool IsOpen() { return *open > 0; }
    /// Said where a price is asked, before it is known whether the player can pay: with no purchase open it logs an
    /// error that names the price and its reason. A path that asks with none open would take the price with none
    /// whenever the player can pay it, so it is caught on a refusal too.
    static void CheckPrice(int amount, std::string_view what, std::string_view reason);
    /// For the save that asks to be written: during a purchase it postpones the save to the purchase's end and answers
    /// true; otherwise it answers false, and the caller writes the save now.
    static bool TryDeferSave();

private:
    static inline Static<int> open{0};
    static inline Static<bool> deferred{false};
};

} // namespace orsk
