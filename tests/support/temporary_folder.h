#pragma once

#include <string>

namespace orsk {

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    /// Makes folders as needed, and returns the full path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path;
};

} // namespace orsk
