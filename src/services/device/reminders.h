#pragma once

#include <string>

namespace orsk {

/// A local notification that calls the player back.
struct Reminder {
    std::string id;
    std::string title;
    std::string body;
    /// Who is named in the log when it cannot be scheduled.
    std::string sender;

    /// Takes the place of the pending one, if the player allows notifications.
    void Schedule(double delaySeconds) const;
    void Cancel() const;
};

} // namespace orsk
