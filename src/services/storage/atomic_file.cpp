#include "services/storage/atomic_file.h"

#include "engine/data/files.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace orsk {
namespace {

/// From `errno`, which the failed call has just set.
Failure SystemFailure(const std::string& action, const std::string& path) {
    const std::error_code cause(errno, std::generic_category());
    return {"cannot " + action + " " + path + ": " + cause.message(), cause};
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) {
            close(descriptor);
        }
    }

    bool IsOpen() const { return descriptor >= 0; }
    bool Flush() const { return fsync(descriptor) == 0; }

    bool Append(std::string_view bytes) const {
        while (!bytes.empty()) {
            if (const ssize_t count = write(descriptor, bytes.data(), bytes.size()); count > 0) {
                bytes.remove_prefix(count);
            } else if (count == 0 || errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    /// Reads a byte more than it expects, to see that nothing follows.
    bool Holds(std::string_view bytes) const {
        std::string stored(bytes.size() + 1, '\0');
        const ssize_t count = pread(descriptor, stored.data(), stored.size(), 0);
        return count >= 0 && std::string_view(stored.data(), count) == bytes;
    }

private:
    int descriptor;
};

/// Writes a file of its own at `path`: whatever stands there is removed first, so that the bytes never go through a
/// link to some other file.
Result<> WriteChecked(const std::string& path, std::string_view bytes, Durability durability, const auto& reached) {
    unlink(path.c_str());
    const OpenFile file(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.IsOpen()) {
        return SystemFailure("create", path);
    }
    reached(WriteStep::Opened);
    if (!file.Append(bytes)) {
        return SystemFailure("write", path);
    }
    reached(WriteStep::Written);
    if (durability == Durability::Disk && !file.Flush()) {
        return SystemFailure("flush", path);
    }
    if (!file.Holds(bytes)) {
        return Failure{path + " does not read back as it was written"};
    }
    reached(WriteStep::Checked);
    return Done();
}

} // namespace

Result<> WriteAtomically(const std::string& path, std::string_view bytes, Durability durability,
                         const std::function<void(WriteStep)>& afterStep) {
    const auto reached = [&](WriteStep step) {
        if (afterStep) {
            afterStep(step);
        }
    };
    const std::string temporary = path + ".tmp";
    Result<> result = WriteChecked(temporary, bytes, durability, reached);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0) {
        result = SystemFailure("replace", path);
    }
    if (!result) {
        unlink(temporary.c_str());
        return result;
    }
    reached(WriteStep::Replaced);
    if (durability == Durability::Disk) {
        // The rename is kept once the folder that holds the name is flushed too.
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        OpenFile(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY).Flush();
    }
    return result;
}

bool MayExist(const std::string& path) {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

namespace {

struct Aside {
    std::string path;
    /// The name is taken already, by a file that holds what is to be kept.
    bool keptAlready = false;
};

/// The first "<path>.bad-N" that is free, unless `holdsIt` says of one before it that it holds what is to be kept.
Result<Aside> FindAside(const std::string& path, std::string_view action, const auto& holdsIt) {
    for (int number = 1;; ++number) {
        std::string aside = path + ".bad-" + std::to_string(number);
        if (struct stat status{}; lstat(aside.c_str(), &status) != 0) {
            return errno == ENOENT ? Result<Aside>(Aside{std::move(aside)}) : SystemFailure(std::string(action), path);
        }
        if (holdsIt(aside)) {
            return Aside{std::move(aside), true};
        }
    }
}

} // namespace

Result<std::string> MoveAside(const std::string& path) {
    const Result<Aside> aside = FindAside(path, "move aside", [](const std::string&) { return false; });
    if (!aside) {
        return Failure{aside.Error()};
    }
    if (std::rename(path.c_str(), aside->path.c_str()) != 0) {
        return SystemFailure("move aside", path);
    }
    return aside->path;
}

Result<std::string> CopyAside(const std::string& path) {
    std::error_code error;
    const std::optional<std::string> bytes = ReadFile(path, MostBytesRead, error);
    if (!bytes) {
        return Failure{"cannot read " + path + ": " + error.message(), error};
    }
    const Result<Aside> aside =
        FindAside(path, "copy aside", [&](const std::string& taken) { return ReadFile(taken) == bytes; });
    if (!aside) {
        return Failure{aside.Error()};
    }
    if (!aside->keptAlready) {
        // Flushed, as the file that it is a copy of may be replaced at once.
        if (const Result<> copied = WriteAtomically(aside->path, *bytes, Durability::Disk); !copied) {
            return Failure{copied.Error()};
        }
    }
    return aside->path;
}

} // namespace orsk
