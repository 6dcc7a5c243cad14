#pragma once

#include "services/answer.h"

namespace orsk {

/// Signs a player in without asking who they are.
class PlayerIdentity {
public:
    virtual ~PlayerIdentity() = default;

    virtual Answer<> Initialize() = 0;
    /// Answers with the player id, which is the same each time on one device.
    virtual Answer<std::string> SignInAnonymously() = 0;
    /// Empty until signed in.
    virtual const std::string& PlayerId() const = 0;
    bool IsSignedIn() const { return !PlayerId().empty(); }
};

} // namespace orsk
