/*
 * Runs the systems of a group in order and gathers the structural changes they and their jobs
 * record. Each system's jobs are joined before the next system starts, but the recorded commands
 * are played back only after the last one, so systems do not see each other's recorded changes
 * within an update. An exception drops the segments not yet played.
 */
#include "engine/entities/system.h"

#include "engine/core/error.h"

namespace engine::ecs {

SystemGroup& System::Running(const char* what) {
    if (!running_ || !group_) throw UsageError(std::string("ecs: System::") + what + " outside OnUpdate");
    return *group_;
}

CommandBuffer& System::Commands() {
    return Running("Commands").MainCommands();
}

void System::Schedule(Job job) {
    Running("Schedule").Schedule(std::move(job));
}

void System::CompleteJobs() {
    Running("CompleteJobs").CompleteJobs();
}

SystemGroup::~SystemGroup() = default;

System& SystemGroup::Add(std::unique_ptr<System> system) {
    if (!system) throw UsageError("ecs: adding a null system to group '" + name_ + "'");
    if (updating_) throw UsageError("ecs: adding a system to group '" + name_ + "' while it updates");
    if (system->group_) throw UsageError("ecs: the system already belongs to a group");
    system->group_ = this;
    systems_.push_back(std::move(system));
    return *systems_.back();
}

CommandBuffer& SystemGroup::MainCommands() {
    // Successive calls share one segment until Schedule closes it. Commands, Schedule, Commands
    // gives three segments, so playback follows the order of the calls.
    if (!main_segment_open_) {
        segments_.emplace_back();
        main_segment_open_ = true;
    }
    return segments_.back();
}

void SystemGroup::Schedule(Job job) {
    if (!job) throw UsageError("ecs: scheduling an empty job");
    // The job keeps this reference while more segments are added, so segments_ must be a container
    // whose elements stay in place as it grows.
    CommandBuffer& out = segments_.emplace_back();
    main_segment_open_ = false;
    // Jobs read the world from here on; the world refuses structural changes until they are joined.
    if (running_.empty() && inline_jobs_.empty()) ++world_.locks_;
    jobs::JobQueue* queue = world_.job_queue();
    if (!queue) {
        // Without a queue the job waits and runs on the calling thread in CompleteJobs.
        inline_jobs_.emplace_back(std::move(job), &out);
        return;
    }
    const World* world = &world_;
    running_.push_back(queue->Schedule([world, &out, job = std::move(job)] { job(*world, out); }));
}

void SystemGroup::CompleteJobs() {
    // With no jobs the lock was not taken, so returning here keeps the decrement below matched.
    if (running_.empty() && inline_jobs_.empty()) return;
    std::exception_ptr first;
    try {
        jobs::WaitAll(running_);
    } catch (...) {
        first = std::current_exception();
    }
    for (auto& [job, out] : inline_jobs_) {
        try {
            // After a first failure the remaining inline jobs are skipped.
            if (!first) job(world_, *out);
        } catch (...) {
            first = std::current_exception();
        }
    }
    running_.clear();
    inline_jobs_.clear();
    // Undoes the single increment made for the first job of the batch, before the rethrow, so a
    // failed job does not leave the world locked.
    --world_.locks_;
    if (first) std::rethrow_exception(first);
}

void SystemGroup::Update(const FrameTime& time) {
    if (updating_) throw UsageError("ecs: group '" + name_ + "' updated from inside its own update");
    updating_ = true;
    try {
        for (auto& system : systems_) {
            system->running_ = true;
            try {
                system->OnUpdate(world_, time);
            } catch (...) {
                system->running_ = false;
                try {
                    // Jobs must be joined even now, since they write into segments that the outer
                    // handler clears.
                    CompleteJobs();
                } catch (...) {  // The system's own failure is the one to report.
                }
                throw;
            }
            system->running_ = false;
            CompleteJobs();
        }
        // All jobs are joined by this point, so the group's lock no longer blocks the structural
        // changes that playback makes.
        auto segments = std::exchange(segments_, {});
        main_segment_open_ = false;
        for (CommandBuffer& commands : segments) commands.Playback(world_);
    } catch (...) {
        segments_.clear();
        main_segment_open_ = false;
        updating_ = false;
        throw;
    }
    updating_ = false;
}

}  // namespace engine::ecs
