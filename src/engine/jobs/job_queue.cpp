/*
 * Runs jobs on a fixed set of worker threads, or directly in the scheduling thread when there are
 * none. Each job shares a state object with its handle, through which the worker reports
 * completion, cancellation or an exception to whoever waits. Shutdown cancels jobs that haven't
 * started, lets running ones finish and joins the workers.
 */
#include "engine/jobs/job_queue.h"

#include "engine/core/error.h"

namespace engine::jobs {

namespace detail {
struct JobState {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;

    void Finish(std::exception_ptr e, bool cancel) {
        {
            std::lock_guard lock(mutex);
            error = std::move(e);
            cancelled = cancel;
            done = true;
        }
        finished.notify_all();
    }
};

namespace {
// Catching everything keeps a throwing job from ending the process from a worker thread; the
// exception is kept for Wait.
void Run(const std::function<void()>& job, JobState& state) {
    std::exception_ptr error;
    try {
        job();
    } catch (...) {
        error = std::current_exception();
    }
    state.Finish(std::move(error), false);
}
}  // namespace
}  // namespace detail

bool JobHandle::done() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

bool JobHandle::cancelled() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

void JobHandle::Wait() const {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [&] { return state_->done; });
    // A cancelled job carries no error, so Wait returns normally for it and only cancelled() tells
    // the difference.
    if (state_->error) std::rethrow_exception(state_->error);
}

// Waits for every job even after one fails, then rethrows the first failure in list order, not in
// time.
void WaitAll(const std::vector<JobHandle>& jobs) {
    std::exception_ptr first;
    for (const JobHandle& j : jobs) {
        try {
            j.Wait();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

JobQueue::JobQueue(unsigned workers) {
    threads_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

JobQueue::~JobQueue() {
    Shutdown();
}

JobHandle JobQueue::Schedule(std::function<void()> job) {
    auto state = std::make_shared<detail::JobState>();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) throw UsageError("jobs: Schedule after the job queue shut down");
        if (!threads_.empty()) {
            queue_.emplace_back(std::move(job), state);
            wake_.notify_one();
            return JobHandle(state);
        }
    }
    // Reached only without workers, and with the lock released, so the job may itself call
    // Schedule.
    detail::Run(job, *state);
    return JobHandle(state);
}

void JobQueue::Shutdown() {
    decltype(queue_) dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Emptied under the same lock that sets stopping_, so no worker can pick up a job that is
        // about to be cancelled.
        dropped.swap(queue_);
    }
    wake_.notify_all();
    // Without this, a Wait on a dropped job would never return.
    for (auto& [job, state] : dropped) state->Finish(nullptr, true);
    for (std::thread& t : threads_) {
        if (t.joinable()) t.join();
    }
}

std::size_t JobQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void JobQueue::Work() {
    for (;;) {
        std::function<void()> job;
        std::shared_ptr<detail::JobState> state;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // An empty queue here means stopping_ woke the worker.
            if (queue_.empty()) return;
            job = std::move(queue_.front().first);
            state = std::move(queue_.front().second);
            queue_.pop_front();
        }
        // Runs unlocked, so other workers can take jobs meanwhile.
        detail::Run(job, *state);
    }
}

}  // namespace engine::jobs
