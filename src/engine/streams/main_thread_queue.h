#pragma once
// Work handed to the main thread from anywhere. The runtime drains it once per frame, before the
// Scheduler's Update tick.
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    /// The thread that constructs the queue is the main thread.
    MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// Any thread. fn runs on the main thread at the next Drain, after everything posted before it.
    void Post(std::function<void()> fn);

    /// Main thread. Runs what was posted before the call, in order. What those functions post runs at the
    /// following drain. An exception is logged and the rest still run.
    void Drain();

    bool OnMainThread() const { return std::this_thread::get_id() == main_; }
    std::size_t pending() const;

private:
    std::thread::id main_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace engine
