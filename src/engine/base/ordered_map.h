#pragma once

#include <initializer_list>
#include <list>
#include <utility>

namespace orsk {

/// A small map that keeps insertion order and whose entries stay in place while others come and go.
/// Look-ups are linear: it is meant for records and tables of up to a few hundred rows.
template <class Key, class Value> class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> rows) : entries(rows) {}

    template <class K> const Value* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    template <class K> Value* Find(const K& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    template <class K> bool Contains(const K& key) const { return Find(key) != nullptr; }

    template <class K> Value ValueOr(const K& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    /// The key's value, appended as a default one when absent.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value{}).second;
    }

    template <class K> bool Remove(const K& key) {
        return entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    template <class Predicate> void RemoveIf(Predicate predicate) { entries.remove_if(predicate); }
    void Clear() { entries.clear(); }

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool operator==(const OrderedMap&) const = default;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::list<Entry> entries;
};

} // namespace orsk
