#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace orsk {

/// Keeps a copy of a file that is written too often to wait for the disk each time. A thread of its own flushes the
/// latest bytes at most every two seconds, and once more at the end.
class LastGoodCopy {
public:
    explicit LastGoodCopy(std::string file);
    LastGoodCopy(const LastGoodCopy&) = delete;
    ~LastGoodCopy();

    /// Never waits for the disk. It is here that an earlier flush's failure is logged.
    void Offer(std::string bytes);

private:
    void Work();
    void Report();

    const std::string path;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<std::string> latest;
    std::string failure;
    bool stopping = false;
    std::thread thread;
};

} // namespace orsk
