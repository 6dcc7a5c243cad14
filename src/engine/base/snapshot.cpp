#include "engine/base/snapshot.h"

namespace orsk::detail {
namespace {
std::vector<std::vector<void*>> spareBuffers;
}

std::vector<void*> BorrowBuffer() {
    if (spareBuffers.empty()) {
        return {};
    }
    std::vector<void*> buffer = std::move(spareBuffers.back());
    spareBuffers.pop_back();
    return buffer;
}

void ReturnBuffer(std::vector<void*>&& buffer) {
    if (buffer.capacity() > 0) {
        buffer.clear();
        spareBuffers.push_back(std::move(buffer));
    }
}

} // namespace orsk::detail
