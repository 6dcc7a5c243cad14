#pragma once

#include "driver/session.h"

namespace orsk::driver {

/// The words of one line of a script. A quoted text is one word, and `#` starts a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    /// With its quotes, if it has any.
    std::string Take();
    std::string TakeText();
    /// All that is left, without quotes.
    std::string TakeRest();
    double TakeNumber();

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// Carries out one line of a script, or throws `Stuck`. docs/testing.md lists the commands.
void Execute(Session& session, std::string_view line);

} // namespace orsk::driver
