#pragma once
// The host's own thread, from which it calls the game's listeners back, as a phone's services do from
// theirs. Work runs in the order it was posted. WaitIdle lets the main thread wait until everything posted
// so far has run, so that a callback handed over in one frame always reaches the game in the next.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

class CallbackThread {
public:
    CallbackThread();
    /// Runs what is still queued, then stops the thread.
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    /// Any thread.
    void Post(std::function<void()> fn);
    /// Returns once everything posted before the call has run. Not from the callback thread itself.
    void WaitIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> items_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest stands
};

}  // namespace host
