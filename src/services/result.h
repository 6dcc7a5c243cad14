#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace orsk {

/// The value of a call that has nothing to give but its success.
struct Done {};

/// Why a call failed. It converts to any `Result`.
struct Failure {
    std::string reason;
    /// The system's own reason, where the system refused the call: a caller may tell a file that it may not read from
    /// one that holds the wrong bytes.
    std::error_code cause;
};

/// A value, or the reason that there is none. It is true on success.
template <class T = Done> class [[nodiscard]] Result {
public:
    Result(T success) : value(std::move(success)) {}
    Result(Failure why) : failure(std::move(why)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
    const std::string& Error() const { return failure.reason; }
    /// To pass the failure on whole, with its cause.
    const Failure& Why() const { return failure; }

private:
    std::optional<T> value;
    Failure failure;
};

} // namespace orsk
