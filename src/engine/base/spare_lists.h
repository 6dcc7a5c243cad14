#pragma once

#include <utility>
#include <vector>

namespace orsk {

/// Emptied vectors that keep their storage for the next list of their kind, so that lists which are made and dropped
/// all the time allocate only to grow. `Borrow` an empty list, and `Return` it when done. For the main thread only.
template <class T> class SpareLists {
public:
    static std::vector<T> Borrow() {
        std::vector<std::vector<T>>& spares = Spares();
        if (spares.empty()) {
            return {};
        }
        std::vector<T> list = std::move(spares.back());
        spares.pop_back();
        return list;
    }

    static void Return(std::vector<T>&& list) {
        if (list.capacity() > 0) {
            list.clear();
            Spares().push_back(std::move(list));
        }
    }

private:
    /// Never destroyed: lists may be returned after the statics are gone.
    static std::vector<std::vector<T>>& Spares() {
        static auto* spares = new std::vector<std::vector<T>>;
        return *spares;
    }
};

} // namespace orsk
