#pragma once

namespace orsk {

/// Gives `fallback` to each of the fields that content has left empty.
template <class T, class... Fields> void FillEmpty(const T& fallback, Fields&... fields) {
    ((fields = fields == T{} ? fallback : fields), ...);
}

} // namespace orsk
