/*
 * Carries jobs to the database and their answers back through one queue: added at the back, done
 * in order from the front, and taken off for delivery. The mutex guards the queue, but answers,
 * and work done on the thread, run outside it.
 */
#include "services/online/database_worker.h"

#include "engine/time/time.h"

namespace orsk {

DatabaseWorker::DatabaseWorker(std::string file, const ServiceSettings& settings)
    : path(std::move(file)), lockTimeoutMilliseconds(settings.lockTimeoutMilliseconds) {
    if (!settings.lockStep) {
        thread = std::thread(&DatabaseWorker::Work, this);
    }
}

DatabaseWorker::~DatabaseWorker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    // Without a thread the remaining jobs run here, and `stopping` keeps `Work` from waiting for
    // more.
    thread.joinable() ? thread.join() : Work();
}

void DatabaseWorker::Post(Job job) {
    job.askedInFrame = Time::Frame();
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void DatabaseWorker::Step() {
    while (const std::optional<Job> job = TakeFinished()) {
        job->deliver(job->error);
    }
    OnStep();
}

std::optional<DatabaseWorker::Job> DatabaseWorker::TakeFinished() {
    const std::lock_guard lock(mutex);
    // A job of this frame waits, so a handler that asks again during delivery cannot keep `Step`
    // looping.
    if (jobs.empty() || jobs.front().askedInFrame == Time::Frame()) {
        return std::nullopt;
    }
    if (!thread.joinable()) {
        Perform(jobs.front());
    } else if (finished > 0) {
        --finished;
    } else {
        return std::nullopt;
    }
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

void DatabaseWorker::Perform(Job& job) {
    try {
        job.work(database ? *database : database.emplace(path, lockTimeoutMilliseconds));
    } catch (const DatabaseError& error) {
        job.error = path + ": " + error.what();
        // The next job opens the file afresh, so the game is back online once someone has mended it.
        database.reset();
    }
}

void DatabaseWorker::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return finished < jobs.size() || stopping; });
        if (finished == jobs.size()) {
            return;
        }
        // The reference survives unlocking: adding at the back of a deque moves no element, and
        // only finished jobs are taken off.
        Job& job = jobs[finished];
        lock.unlock();
        Perform(job);
        lock.lock();
        // Still right if answers were taken meanwhile: from 2, one taken leaves 1, the running job
        // has moved to index 1, and this makes it 2.
        ++finished;
        // Quitting does not sit out one time-out for each job that is left.
        if (stopping && !job.error.empty()) {
            return;
        }
    }
}

} // namespace orsk
