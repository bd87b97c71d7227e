#pragma once
// Systems are the per-frame logic over a World; a SystemGroup runs its systems in the order they were added.
//
// One group update:
//   for each system, in order: OnUpdate on the main thread; then the jobs it scheduled are joined;
//   after the last system: the recorded commands play back on the main thread, in recording order
//   (a job's commands sit where the job was scheduled).
// So the outcome is the same however many workers there are and whichever finishes first.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/entities/command_buffer.h"
#include "engine/entities/frame_time.h"
#include "engine/entities/world.h"
#include "engine/jobs/job_queue.h"

namespace engine::ecs {

class SystemGroup;

/// A job body: reads the world (const, so only const walks and lookups) and records changes into its own
/// buffer. It may also write to memory that it alone owns for this update (e.g. its slice of an output
/// vector held by the system), which the system reads after CompleteJobs or in a later update.
using Job = std::function<void(const World&, CommandBuffer&)>;

class System {
public:
    virtual ~System() = default;

    /// Runs once per update of its group, on the main thread.
    virtual void OnUpdate(World& world, const FrameTime& time) = 0;

protected:
    /// The group's commands, played back after the group's last system. Only valid inside OnUpdate.
    CommandBuffer& Commands();

    /// Runs `job` on a worker thread (on the main thread when the world has no job queue). Until this system
    /// returns or calls CompleteJobs, the world is read-only: structural changes throw UsageError, and
    /// component values must not be written. Only valid inside OnUpdate.
    void Schedule(Job job);

    /// Waits for the jobs this system scheduled so far; rethrows the first failure (in scheduling order)
    /// once all have finished. The world is writable again afterwards.
    void CompleteJobs();

private:
    friend class SystemGroup;
    SystemGroup& Running(const char* what);

    SystemGroup* group_ = nullptr;
    bool running_ = false;
};

class SystemGroup {
public:
    SystemGroup(const SystemGroup&) = delete;
    SystemGroup& operator=(const SystemGroup&) = delete;
    ~SystemGroup();

    const std::string& name() const { return name_; }
    World& world() const { return world_; }

    /// Adds a system, run after those already added; the group owns it. Not while the group updates.
    System& Add(std::unique_ptr<System> system);
    template <class S, class... A>
    S& Add(A&&... args) {
        return static_cast<S&>(Add(std::make_unique<S>(std::forward<A>(args)...)));
    }
    std::size_t size() const { return systems_.size(); }

    /// Runs every system once (see the top of this file). Main thread only; not re-entrant.
    /// If a system or job throws, the remaining systems are skipped, all jobs are joined, the recorded
    /// commands are dropped, and the exception propagates.
    void Update(const FrameTime& time);

private:
    friend class World;
    friend class System;
    SystemGroup(World& world, std::string name) : world_(world), name_(std::move(name)) {}

    CommandBuffer& MainCommands();
    void Schedule(Job job);
    void CompleteJobs();

    World& world_;
    std::string name_;
    std::vector<std::unique_ptr<System>> systems_;

    bool updating_ = false;
    // Recorded commands for this update, in order. A deque, so a job's buffer stays put while more are added.
    std::deque<CommandBuffer> segments_;
    bool main_segment_open_ = false;
    std::vector<jobs::JobHandle> running_;
    std::vector<std::pair<Job, CommandBuffer*>> inline_jobs_;
};

}  // namespace engine::ecs
