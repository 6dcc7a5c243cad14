#pragma once

#include <optional>
#include <string>
#include <utility>

namespace orsk {

/// The value of a call that has nothing to give but its success.
struct Done {};

/// Why a call failed. It converts to any `Result`.
struct Failure {
    std::string reason;
};

/// A value, or the reason that there is none. It is true on success.
template <class T = Done> class [[nodiscard]] Result {
public:
    Result(T success) : value(std::move(success)) {}
    Result(Failure failure) : error(std::move(failure.reason)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    const std::string& Error() const { return error; }

private:
    std::optional<T> value;
    std::string error;
};

} // namespace orsk
