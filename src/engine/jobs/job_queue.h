#pragma once
// Worker threads for CPU work that must stay off the main thread: decoding assets, building component data.
// A job is a plain function; it must not touch main-thread state except through what it was handed.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::jobs {

namespace detail {
struct JobState;
}

/// Watches one scheduled job. Copies watch the same job; an empty handle reads as done.
class JobHandle {
public:
    JobHandle() = default;

    /// True once the job has run (or failed, or was dropped by a shutdown before it started).
    bool done() const;
    /// True when the queue shut down before the job started, so it never ran.
    bool cancelled() const;
    /// Blocks until done(); rethrows what the job threw. Do not call it from a job on a one-worker queue
    /// for a job queued behind the caller: nobody would run it.
    void Wait() const;

private:
    friend class JobQueue;
    explicit JobHandle(std::shared_ptr<detail::JobState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::JobState> state_;
};

/// Waits for a set of jobs together: the first failure (in the order they were added) is rethrown after
/// all of them have finished, so nothing is still running when the caller unwinds.
void WaitAll(const std::vector<JobHandle>& jobs);

/// A fixed set of worker threads taking jobs in the order they were scheduled.
/// With zero workers, Schedule runs each job at once on the calling thread (handy for tools and debugging).
/// Schedule, Shutdown and the destructor are meant for the owning thread.
class JobQueue {
public:
    explicit JobQueue(unsigned workers = 1);
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;
    /// Shuts down (see Shutdown).
    ~JobQueue();

    /// Queues a job. Throws UsageError after Shutdown.
    JobHandle Schedule(std::function<void()> job);

    /// Drops queued jobs that have not started (their handles read cancelled), waits for the running ones and
    /// joins the workers. Safe to call twice.
    void Shutdown();

    unsigned workers() const { return static_cast<unsigned>(threads_.size()); }
    /// Jobs queued and not yet started.
    std::size_t pending() const;

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::function<void()>, std::shared_ptr<detail::JobState>>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace engine::jobs
