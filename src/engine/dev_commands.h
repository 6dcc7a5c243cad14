#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orsk {

/// Named operations for the developer overlay, such as "Save/Delete". Without `--dev` the list stays empty.
class DevCommands {
public:
    /// The command goes away with its owner, and replaces one of the same name.
    static void Add(const Referable& owner, const std::string& name, std::function<void()> run);
    static std::vector<std::string> Names();
    /// False when there is no such command.
    static bool Run(std::string_view name);
};

} // namespace orsk
