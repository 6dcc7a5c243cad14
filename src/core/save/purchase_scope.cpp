#include "core/save/purchase_scope.h"

#include "core/save/meta_save_manager.h"

#include <utility>

namespace orsk {

PurchaseScope::~PurchaseScope() {
    if (--*open == 0 && std::exchange(*owed, false)) {
        SaveProgress();
    }
}

bool PurchaseScope::HoldsBack() {
    if (*open > 0) {
        *owed = true;
    }
    return *open > 0;
}

} // namespace orsk
