#pragma once

#include "services/answer.h"
#include "services/online/database.h"
#include "services/services.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace orsk {

/// Runs jobs on the services file, in order and off the frame, and delivers their answers in later frames.
/// In lock-step it has no thread: the frame that delivers an answer does the job.
class DatabaseWorker {
public:
    DatabaseWorker(std::string file, const ServiceSettings& settings);
    DatabaseWorker(const DatabaseWorker&) = delete;
    /// Finishes the jobs that are left, such as a score sent just before quitting, without answering.
    ~DatabaseWorker();

    /// `work` takes the `Database` and returns the `Result`. It runs on another thread, so it captures by value and
    /// never touches a `Ref`, an event or the log.
    template <class T, class Work> Answer<T> Ask(Work work) {
        const Answer<T> answer;
        const auto result = std::make_shared<std::optional<Result<T>>>();
        Post({.work = [work = std::move(work), result](Database& database) { result->emplace(work(database)); },
              .deliver =
                  [answer, result](const std::string& error) {
                      answer.Deliver(*result ? std::move(**result) : Failure{error});
                  }});
        return answer;
    }

    /// Once a frame.
    void Step();
    /// For what has to be asked again and again, after the frame's answers.
    Event<> OnStep;

private:
    struct Job {
        std::function<void(Database&)> work;
        std::function<void(const std::string& error)> deliver;
        std::int64_t askedInFrame = 0;
        std::string error;
    };

    void Post(Job job);
    std::optional<Job> TakeFinished();
    void Perform(Job& job);
    void Work();

    const std::string path;
    const int lockTimeoutMilliseconds;
    std::optional<Database> database;

    std::mutex mutex;
    std::condition_variable wake;
    /// Only the main thread adds and removes jobs. The first `finished` of them are done.
    std::deque<Job> jobs;
    std::size_t finished = 0;
    bool stopping = false;
    std::thread thread;
};

} // namespace orsk
