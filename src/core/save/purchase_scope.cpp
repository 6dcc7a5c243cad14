/*
 * Counts the open purchases and remembers in one shared flag that a save was asked for, so that
 * nested scopes end in one write at most.
 */
#include "core/save/purchase_scope.h"

#include "core/save/meta_save_manager.h"
#include "engine/text/log.h"

#include <utility>

namespace orsk {

PurchaseScope::~PurchaseScope() {
    // The count drops first, so the save below no longer finds a purchase open and is not
    // postponed again. An inner scope stops at the count and leaves the flag for the outermost
    // one.
    if (--*open == 0 && std::exchange(*deferred, false)) {
        SaveProgress();
    }
}

void PurchaseScope::CheckPrice(int amount, std::string_view what, std::string_view reason) {
    if (!IsOpen()) {
        Log::Error("[PurchaseScope] A price of {0} {1} ({2}) is asked with no purchase open, so once it is paid a save "
                   "between it and its goods would keep one without the other.",
                   amount, what, reason.empty() ? "no reason given" : reason);
    }
}

bool PurchaseScope::TryDeferSave() {
    if (IsOpen()) {
        *deferred = true;
    }
    return IsOpen();
}

} // namespace orsk
