/*
 * Runs coroutines as tasks kept in a shared core. StartOn wraps a routine in a task, binds it to
 * its owner and runs it straight away up to its first suspension. Park stores the innermost handle
 * and a poll function, and each later Tick asks that function whether to resume the task, stop it
 * or leave it waiting. A task that ends gives up its frame, while its list entry, marked over,
 * stays until the end of a tick.
 */
#include "engine/routines/routine_runner.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {

namespace detail {

struct RoutineTask final : Disposable {
    // Weak, because the core's list owns the tasks and an owning pointer back would keep both
    // alive.
    std::weak_ptr<RoutineRunner::Core> runner;
    Routine root;
    std::coroutine_handle<> leaf;  ///< the innermost coroutine, suspended on `poll`
    std::function<Poll()> poll;
    std::uint64_t parked_at = 0;  ///< the tick in which it suspended
    std::string label;
    bool running = false;  ///< inside resume: its frame must not be destroyed now
    bool over = false;     ///< finished or stopped

    void Dispose() override;
    bool disposed() const override { return over; }

    /// Destroys the frame (unless it is running; then the resume does it on return).
    void Stop() {
        over = true;
        poll = nullptr;
        if (!running) root = Routine{};
    }
};

}  // namespace detail

struct RoutineRunner::Core {
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks;
    FrameTime now{};
    std::uint64_t tick = 0;
    bool ticking = false;

    void Resume(detail::RoutineTask& task) {
        // Cleared before the resume, not after: the body may reach its next await and Park a new
        // poll inside this call. A task left without a poll is skipped by Tick.
        task.poll = nullptr;
        task.running = true;
        task.leaf.resume();
        task.running = false;
        auto root = task.root.handle();
        if (task.over) {
            task.root = Routine{};  // stopped from inside its own body
        } else if (root.done()) {
            // The error sits in the promise, inside the frame, so it has to be read and logged
            // before root is reset. over is set before the frame goes, so a local's destructor
            // that disposes this task finds nothing left to do.
            if (auto error = root.promise().error) Report(task, error);
            task.over = true;
            task.root = Routine{};
        }
    }

    static void Report(const detail::RoutineTask& task, const std::exception_ptr& error) {
        const char* label = task.label.empty() ? "(unlabelled)" : task.label.c_str();
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log::Error("routine '{}' failed and was ended: {}", label, e.what());
        } catch (...) {
            log::Error("routine '{}' failed and was ended: unknown exception", label);
        }
    }
};

namespace detail {

void RoutineTask::Dispose() {
    if (!over) Stop();
}

void Park(RoutineTask& task, std::coroutine_handle<> h, std::function<Poll()> poll) {
    task.leaf = h;
    task.poll = std::move(poll);
    if (auto r = task.runner.lock()) task.parked_at = r->tick;
}

double Clock(const RoutineTask& task, bool real) {
    auto r = task.runner.lock();
    if (!r) return 0;
    return real ? r->now.realTime : r->now.time;
}

bool Stopped(const RoutineTask& task) {
    return task.over;
}

const std::string& Label(const RoutineTask& task) {
    return task.label;
}

}  // namespace detail

RoutineRunner::RoutineRunner() : core_(std::make_shared<Core>()) {}

RoutineRunner::~RoutineRunner() {
    // Frames may run destructors that touch the list; take it first.
    auto tasks = std::move(core_->tasks);
    for (auto& t : tasks) t->Dispose();
}

Handle RoutineRunner::StartOn(Lifetime& owner, Routine r, std::string label) {
    if (!r) throw UsageError("RoutineRunner::Start: empty routine (moved from, or already started)");
    auto task = std::make_shared<detail::RoutineTask>();
    task->runner = core_;
    task->label = std::move(label);
    task->root = std::move(r);
    task->leaf = task->root.handle();
    task->root.handle().promise().task = task.get();
    Handle handle = owner.Bind(task);
    // If Bind has already disposed the task, its frame is gone and there is nothing to run.
    if (task->over) return handle;
    core_->tasks.push_back(task);
    core_->Resume(*task);
    return handle;
}

void RoutineRunner::Tick(const FrameTime& time) {
    Core& c = *core_;
    if (c.ticking) throw UsageError("RoutineRunner::Tick called from inside a tick");
    c.ticking = true;
    ++c.tick;
    c.now = time;
    // Routines started during the tick go to the back; they already ran up to their first await.
    for (std::size_t i = 0, n = c.tasks.size(); i < n; ++i) {
        // A copy of the pointer, since a resumed body may start routines and make the vector
        // reallocate.
        auto task = c.tasks[i];
        // A routine parked in tick 7 has parked_at 7, so tick 7 passes it over and tick 8 is the
        // first to poll it.
        if (task->over || !task->poll || task->parked_at >= c.tick) continue;
        detail::Poll p;
        try {
            p = task->poll();
        } catch (...) {
            Core::Report(*task, std::current_exception());
            task->Stop();
            continue;
        }
        if (p == detail::Poll::Resume) {
            c.Resume(*task);
        } else if (p == detail::Poll::Stop) {
            task->Stop();
        }
    }
    std::erase_if(c.tasks, [](const auto& t) { return t->over; });
    c.ticking = false;
}

std::size_t RoutineRunner::live() const {
    return static_cast<std::size_t>(
        std::count_if(core_->tasks.begin(), core_->tasks.end(), [](const auto& t) { return !t->over; }));
}

}  // namespace engine
