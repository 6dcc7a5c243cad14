#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orsk::driver {

/// Makes a new, empty folder, named after `prefix` and made unique, in the system's folder for temporary files:
/// TMPDIR's, or else /tmp. When it cannot, it gives nothing and says in `problem` why, naming the folder.
std::optional<std::string> MakeTemporaryFolder(std::string_view prefix, std::string& problem);

} // namespace orsk::driver
