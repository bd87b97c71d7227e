/*
 * One worker thread takes functions from a mutex-guarded queue and runs them in posting order,
 * with the lock released so that a function may itself post more.
 */
#include "host/callback_thread.h"

#include <exception>

#include "engine/core/log.h"

namespace host {

CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CallbackThread::Post(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(fn));
    }
    wake_.notify_one();
}

void CallbackThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the function that has left the queue but is still running; an empty queue alone
    // would release the waiter too early.
    idle_.wait(lock, [this] { return items_.empty() && !busy_; });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !items_.empty(); });
        if (items_.empty()) return;  // stopping, and nothing left
        auto fn = std::move(items_.front());
        items_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            fn();
        } catch (const std::exception& e) {
            engine::log::Error("host callback failed: {}", e.what());
        }
        lock.lock();
        busy_ = false;
        // Work posted while fn ran keeps the waiters asleep for another round.
        if (items_.empty()) idle_.notify_all();
    }
}

}  // namespace host
