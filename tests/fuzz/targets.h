#pragma once

#include <memory>
#include <string_view>

namespace orsk {

/// A reader of outside input, with an engine of its own. Whatever it is fed, it must return.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;
    virtual void Feed(std::string_view bytes) = 0;
};

/// "save" is fed a decrypted save file, "mail" a mail's fields with one on each line, and "content" a file's name on
/// the first line and its bytes after that.
std::unique_ptr<FuzzTarget> MakeFuzzTarget(std::string_view name);

} // namespace orsk
