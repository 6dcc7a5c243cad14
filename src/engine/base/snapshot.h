#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace orsk {

namespace detail {
std::vector<void*> BorrowBuffer();
void ReturnBuffer(std::vector<void*>&& buffer);
void KeepFirstOfEach(std::vector<void*>& items, int limit);
} // namespace detail

/// The result of a query: a fixed list of references that stays walkable whatever the loop does to the scene.
///
/// Its storage is recycled, so a steady frame allocates nothing. Destruction waits for the end of the frame, so a
/// snapshot is good until then; never keep one across a wait.
template <class T> class Snapshot {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(void* const* position) : at(position) {}
        T& operator*() const { return *static_cast<T*>(*at); }
        T* operator->() const { return static_cast<T*>(*at); }
        Iterator& operator++() { return ++at, *this; }
        Iterator operator++(int) { return Iterator(at++); }
        bool operator==(const Iterator&) const = default;

    private:
        void* const* at = nullptr;
    };

    Snapshot() : items(detail::BorrowBuffer()) {}
    Snapshot(Snapshot&& other) noexcept = default;
    ~Snapshot() { detail::ReturnBuffer(std::move(items)); }

    void Add(T& item) { items.push_back(const_cast<void*>(static_cast<const void*>(&item))); }

    /// `less` must order the items fully (no two alike), so that this sort, which needs no buffer of its own as a
    /// stable one would, gives one order.
    template <class Less> void Sort(Less less) {
        std::sort(items.begin(), items.end(),
                  [&](void* a, void* b) { return less(*static_cast<T*>(a), *static_cast<T*>(b)); });
    }

    /// Drops every item that comes again after its first place, and all after the first `limit` that are left.
    void KeepFirstOfEach(int limit) {
        if (items.size() > 1 || Count() > limit) {
            detail::KeepFirstOfEach(items, limit);
        }
    }

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    T& operator[](int index) const { return *static_cast<T*>(items[index]); }
    T* First() const { return IsEmpty() ? nullptr : &(*this)[0]; }

    Iterator begin() const { return Iterator(items.data()); }
    Iterator end() const { return Iterator(items.data() + items.size()); }

private:
    friend class Object;

    std::vector<void*> items;
};

} // namespace orsk
