/*
 * Gathers tasks in one vector under a mutex; the main thread takes the whole batch at once and
 * runs it with the mutex released.
 */
#include "engine/streams/main_thread_queue.h"

#include <exception>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {

MainThreadQueue::MainThreadQueue() : main_(std::this_thread::get_id()) {}

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    if (!OnMainThread()) throw UsageError("MainThreadQueue::Drain called off the main thread");
    std::vector<std::function<void()>> items;
    {
        // Only the swap is locked: a task that calls Post would otherwise lock a mutex its own
        // thread already holds, and grow the vector being looped over.
        std::lock_guard lock(mutex_);
        items.swap(items_);
    }
    for (auto& fn : items) {
        try {
            fn();
        } catch (const std::exception& e) {
            log::Error("main-thread task failed: {}", e.what());
        } catch (...) {
            log::Error("main-thread task failed: unknown exception");
        }
    }
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
