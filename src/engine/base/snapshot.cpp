#include "engine/base/snapshot.h"

#include "engine/base/spare_lists.h"

namespace orsk::detail {

std::vector<void*> BorrowBuffer() { return SpareLists<void*>::Borrow(); }

void ReturnBuffer(std::vector<void*>&& buffer) { SpareLists<void*>::Return(std::move(buffer)); }

} // namespace orsk::detail
