#pragma once
// A Runtime owns one run of the game: the tree, the clock, the random source, the calendar, and the
// services that per-frame work reaches through it. Tests make one, end it and make the next in the same
// process: that is a restart. Class-wide state of the game lives in slots that end with the runtime.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/catalog.h"
#include "engine/assets/loader.h"
#include "engine/core/calendar.h"
#include "engine/core/frame_time.h"
#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/entities/world.h"
#include "engine/jobs/job_queue.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/schema.h"
#include "engine/streams/broker.h"
#include "engine/streams/main_thread_queue.h"
#include "engine/streams/scheduler.h"

namespace engine {

class Runtime {
public:
    struct Options {
        std::uint64_t seed = 1;
        glm::ivec2 screen{720, 1280};
        /// Pixels per point on high-density screens (2 on a retina desktop).
        float pixelDensity = 1;
        /// Worker threads of the entity world's jobs and of the asset loader.
        unsigned jobWorkers = 2;
        /// Four, so that a screen's large pictures are read ahead side by side (a start-up waits on them).
        unsigned loadWorkers = 4;
    };

    /// The entity world's group that runs in every frame before the per-frame streams.
    static constexpr const char* kInitializationGroup = "Initialization";

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Destroys the tree (running every destroy hook), then the slots, newest first.
    ~Runtime();

    SceneTree& tree() { return tree_; }
    Object& root() { return tree_.root(); }
    TypeRegistry& types() { return types_; }
    const FrameTime& time() const { return time_; }
    Random& random() { return random_; }
    Calendar& calendar() { return calendar_; }
    LocalTime now() const { return calendar_.Now(time_.realTime); }
    /// Things bound here live for the run.
    Lifetime& lifetime() { return lifetime_; }

    MainThreadQueue& mainThread() { return main_thread_; }
    Scheduler& scheduler() { return scheduler_; }
    Broker& broker() { return broker_; }
    RoutineRunner& routines() { return routines_; }
    ecs::World& world() { return world_; }
    assets::Catalog& catalog() { return catalog_; }
    assets::Loader& loader() { return loader_; }

    glm::vec2 screen() const { return screen_; }
    void SetScreen(glm::ivec2 size) { screen_ = size; }
    float pixelDensity() const { return pixel_density_; }

    /// Game time runs at this rate (0 pauses game time; real time runs on).
    void SetTimeScale(float scale) { time_scale_ = scale; }

    /// The runtime's one instance of T, made on first use; it ends with the runtime.
    template <class T>
    T& Slot() {
        auto it = slots_.find(std::type_index(typeid(T)));
        if (it != slots_.end()) return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& ref = *static_cast<T*>(holder.get());
        slots_.emplace(std::type_index(typeid(T)), holder);
        slot_order_.push_back(std::move(holder));
        return ref;
    }
    template <class T>
    bool HasSlot() const {
        return slots_.count(std::type_index(typeid(T))) > 0;
    }

    /// Runs one frame of `realDt` real seconds. Passes run in the order documented in docs/architecture.md.
    void Step(float realDt);

    /// Extra passes that higher modules add to the frame, by phase.
    enum class Phase { Input, Entities, Early, Update, Late, Draw, EndOfFrame };
    Handle AddPass(Phase phase, std::function<void(const FrameTime&)> pass, Lifetime& owner);

private:
    void RunPhase(Phase phase);

    Options options_;
    MainThreadQueue main_thread_;
    Scheduler scheduler_{main_thread_};
    Broker broker_{scheduler_};
    RoutineRunner routines_;
    jobs::JobQueue jobs_;
    ecs::World world_{&jobs_};
    assets::Catalog catalog_;
    assets::Loader loader_;
    Lifetime lifetime_;
    TypeRegistry types_;
    FrameTime time_;
    Random random_;
    Calendar calendar_;
    glm::vec2 screen_;
    float pixel_density_;
    float time_scale_ = 1;
    struct Pass;
    std::map<Phase, std::vector<std::shared_ptr<Pass>>> passes_;
    std::map<std::type_index, std::shared_ptr<void>> slots_;
    std::vector<std::shared_ptr<void>> slot_order_;
    SceneTree tree_;  // last: destroyed first, while the services above still stand
};

template <class T>
Stream<T> Component::Receive() const {
    return runtime().broker().Receive<T>();
}

template <class T>
void Component::Publish(const T& message) const {
    runtime().broker().Publish(message);
}

}  // namespace engine
