#include "core/save/purchase_scope.h"

#include "core/save/meta_save_manager.h"

#include <utility>

namespace orsk {

PurchaseScope::~PurchaseScope() {
    if (--*open == 0 && std::exchange(*owed, false)) {
        SaveProgress();
    }
}

bool PurchaseScope::OweSave() {
    if (IsOpen()) {
        *owed = true;
    }
    return IsOpen();
}

} // namespace orsk
