#include "engine/base/large_pages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace orsk {
namespace {

// The sanitizers bring allocators of their own, which the advice below would only confuse.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORSK_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ORSK_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(ORSK_OWN_ALLOCATOR)

/// More than the game's heap ever holds: what grows past it has small pages again.
constexpr std::size_t Room = std::size_t{128} << 20;
constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;
/// The allocator's own threshold, restored once the room is made.
constexpr int UsualMapThreshold = 128 << 10;

void AdviseHeap() {
    // The room is taken from the heap itself and given straight back, so that the allocator carves from it. The heap
    // must then never hand it back to the system, or the advice would go with it.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * Room));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * Room));
    void* room = std::malloc(Room);
    mallopt(M_MMAP_THRESHOLD, UsualMapThreshold);
    if (!room) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t first = (start + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = (start + Room) & ~(LargePage - 1);
    if (last > first) {
        // Refused on a system without large pages, which is no harm.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
    std::free(room);
}

#else

void AdviseHeap() {}

#endif

} // namespace

void UseLargePages() {
    static std::once_flag advised;
    std::call_once(advised, AdviseHeap);
}

} // namespace orsk
