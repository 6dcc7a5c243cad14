#include "engine/base/snapshot.h"

#include "engine/base/spare_lists.h"

namespace orsk::detail {

std::vector<void*> BorrowBuffer() { return SpareLists<void*>::Borrow(); }

void ReturnBuffer(std::vector<void*>&& buffer) { SpareLists<void*>::Return(std::move(buffer)); }

namespace {

/// Up to this many are compared pair by pair, which is quicker than sorting a copy.
constexpr std::size_t FewToCompare = 16;

bool HasRepeats(const std::vector<void*>& items) {
    if (items.size() <= FewToCompare) {
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (std::find(items.begin(), item, *item) != item) {
                return true;
            }
        }
        return false;
    }
    std::vector<void*> sorted = BorrowBuffer();
    sorted.assign(items.begin(), items.end());
    std::ranges::sort(sorted);
    const bool repeats = std::ranges::adjacent_find(sorted) != sorted.end();
    ReturnBuffer(std::move(sorted));
    return repeats;
}

} // namespace

void KeepFirstOfEach(std::vector<void*>& items, int limit) {
    // Repeats are rare (an object with several colliders in one query), so a quick test comes first; keeping the
    // first of each in its place then searches those kept for every item.
    if (HasRepeats(items)) {
        const auto kept = items.begin();
        auto end = kept;
        for (void* item : items) {
            if (std::find(kept, end, item) == end) {
                *end++ = item;
            }
        }
        items.erase(end, items.end());
    }
    if (std::ssize(items) > limit) {
        items.resize(static_cast<std::size_t>(std::max(limit, 0)));
    }
}

} // namespace orsk::detail
