/*
 * Passes the newest bytes from the caller's thread to a worker through one slot under a mutex,
 * where a later offer replaces one not yet taken. The worker writes with the mutex released, so an
 * offer does not wait for the disk. A failure comes back under the same mutex, to be logged by the
 * caller's thread.
 */
#include "services/storage/last_good_copy.h"

#include "engine/text/log.h"
#include "services/storage/atomic_file.h"

namespace orsk {

constexpr std::chrono::seconds RestBetweenFlushes(2);

// `thread` is the last member declared, so everything `Work` uses exists before it starts.
LastGoodCopy::LastGoodCopy(std::string file) : path(std::move(file)), thread(&LastGoodCopy::Work, this) {}

LastGoodCopy::~LastGoodCopy() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    Report();
}

void LastGoodCopy::Offer(std::string bytes) {
    std::unique_lock lock(mutex);
    const bool wasIdle = !std::exchange(latest, std::move(bytes));
    lock.unlock();
    if (wasIdle) {
        wake.notify_one();
    }
    Report();
}

void LastGoodCopy::Report() {
    std::unique_lock lock(mutex);
    const std::string reason = std::exchange(failure, {});
    lock.unlock();
    if (!reason.empty()) {
        Log::Warning("[SaveFile] The last good copy was not brought up to date: {0}", reason);
    }
}

void LastGoodCopy::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return latest || stopping; });
        const std::optional<std::string> bytes = std::exchange(latest, std::nullopt);
        // Bytes still waiting when `stopping` is set are written first; the loop ends once the
        // slot is empty.
        if (!bytes) {
            return;
        }
        lock.unlock();
        const Result<> written = WriteAtomically(path, *bytes, Durability::Disk);
        lock.lock();
        failure = written.Error();
        // A new offer does not cut this rest short, but stopping does.
        wake.wait_for(lock, RestBetweenFlushes, [this] { return stopping; });
    }
}

} // namespace orsk
