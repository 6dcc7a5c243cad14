#pragma once

#include "engine/base/event.h"

#include <string>

namespace orsk {

/// Opens web pages outside the game.
class Links {
public:
    static bool IsWebAddress(std::string_view link);
    /// False, with a warning, for anything but a well-formed http or https address.
    bool Open(const std::string& link) const;

    /// The platform hands the checked address to the system's browser.
    Event<const std::string&> OnOpen;
};

} // namespace orsk
