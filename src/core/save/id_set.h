#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orsk {

class Archive;

/// A set of ids that keeps the order in which they were added.
class IdSet {
public:
    bool Contains(std::string_view id) const { return std::ranges::find(ids, id) != ids.end(); }
    /// False when it was there already.
    bool Add(std::string_view id);
    /// False when it was not there.
    bool Remove(std::string_view id) { return std::erase(ids, id) > 0; }
    void Clear() { ids.clear(); }

    int Count() const { return static_cast<int>(ids.size()); }
    bool IsEmpty() const { return ids.empty(); }
    const std::vector<std::string>& List() const { return ids; }
    auto begin() const { return ids.begin(); }
    auto end() const { return ids.end(); }
    bool operator==(const IdSet&) const = default;

    friend void Transfer(Archive& a, IdSet& set);

private:
    std::vector<std::string> ids;
};

} // namespace orsk
