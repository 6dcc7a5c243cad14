#pragma once

#include "services/answer.h"

namespace orsk {

/// Values by which the game's operators tune it without a new release.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    /// Whether the device has what the service needs. It answers at once.
    virtual bool IsAvailable() const = 0;
    /// Always asks the server. What it brings is held back until `Activate`; a failure keeps what there was.
    virtual Answer<> Fetch() = 0;
    virtual void Activate() = 0;

    /// Nothing when the active values lack the key.
    virtual std::optional<std::string> Text(std::string_view key) const = 0;
    /// Nothing, too, when the value is no integer.
    std::optional<std::int64_t> Integer(std::string_view key) const;
};

} // namespace orsk
