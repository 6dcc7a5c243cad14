#pragma once

#include <string>

namespace orsk {

/// Where the content lies: beside the program in a build folder, or under share/ in an installed copy.
std::string ContentFolder();

} // namespace orsk
