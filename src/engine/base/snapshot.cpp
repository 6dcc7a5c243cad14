#include "engine/base/snapshot.h"

#include "engine/base/spare_lists.h"

namespace orsk::detail {

std::vector<void*> BorrowBuffer() { return SpareLists<void*>::Borrow(); }

void ReturnBuffer(std::vector<void*>&& buffer) { SpareLists<void*>::Return(std::move(buffer)); }

void KeepFirstOfEach(std::vector<void*>& items, int limit) {
    if (items.size() > 1) {
        // Repeats are rare, so a sorted copy first tells whether there are any; only then is the order searched.
        std::vector<void*> sorted = BorrowBuffer();
        sorted.assign(items.begin(), items.end());
        std::ranges::sort(sorted);
        if (std::ranges::adjacent_find(sorted) != sorted.end()) {
            const auto kept = items.begin();
            auto end = kept;
            for (void* item : items) {
                if (std::find(kept, end, item) == end) {
                    *end++ = item;
                }
            }
            items.erase(end, items.end());
        }
        ReturnBuffer(std::move(sorted));
    }
    if (std::ssize(items) > limit) {
        items.resize(static_cast<std::size_t>(std::max(limit, 0)));
    }
}

} // namespace orsk::detail
