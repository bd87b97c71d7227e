/*
 * Drives one run of the game frame by frame and takes it down in order at the end. Step advances
 * the clock, then goes through a fixed sequence of passes, queues, tree hooks and routines, so
 * later stages see what earlier ones did in the same frame. Modules join in through AddPass, and
 * RunPhase runs their passes in the order they were added.
 */
#include "engine/runtime/runtime.h"

#include "engine/core/log.h"
#include "engine/entities/system.h"
#include "engine/routines/routine.h"
#include "engine/scene/rect_transform.h"

namespace engine {

struct Runtime::Pass final : Disposable {
    std::function<void(const FrameTime&)> run;
    // Lets a pass be disposed while RunPhase walks the list: the entry is skipped from then on and
    // erased after the loop.
    bool gone = false;
    void Dispose() override {
        gone = true;
        run = nullptr;
    }
    bool disposed() const override { return gone; }
};

Runtime::Runtime(Options options)
    : options_(options),
      jobs_(options.jobWorkers),
      loader_(catalog_, assets::LoaderOptions{.workers = options.loadWorkers}),
      random_(options.seed),
      screen_(options.screen),
      pixel_density_(options.pixelDensity),
      tree_(this) {}

Runtime::~Runtime() {
    // Comes first, while the services and slots that destroy hooks may reach still exist.
    tree_.root().DestroyChildren();
    tree_.CollectGarbage();
    lifetime_.End();
    loader_.Shutdown();
    passes_.clear();
    // Slots end newest first, so that a service made later (which may use an earlier one) goes first.
    while (!slot_order_.empty()) {
        auto last = std::move(slot_order_.back());
        slot_order_.pop_back();
        for (auto it = slots_.begin(); it != slots_.end(); ++it)
            if (it->second == last) {
                // The map's reference goes first, so reset below drops the final one and runs the
                // destructor. By then HasSlot no longer finds this service but still finds those
                // made before it.
                slots_.erase(it);
                break;
            }
        last.reset();
    }
}

Handle Component::Start(Routine routine) {
    return runtime().routines().Start(*this, std::move(routine));
}

Handle Runtime::AddPass(Phase phase, std::function<void(const FrameTime&)> pass, Lifetime& owner) {
    auto p = std::make_shared<Pass>();
    p->run = std::move(pass);
    passes_[phase].push_back(p);
    return owner.Bind(p);
}

void Runtime::RunPhase(Phase phase) {
    auto it = passes_.find(phase);
    if (it == passes_.end()) return;
    auto& list = it->second;
    std::size_t n = list.size();  // passes added now run from the next frame
    for (std::size_t i = 0; i < n; ++i) {
        auto p = list[i];
        if (p->gone) continue;
        try {
            p->run(time_);
        } catch (const std::exception& e) {
            log::Error("frame pass failed: {}", e.what());
        }
    }
    std::erase_if(list, [](const auto& p) { return p->gone; });
}

void Runtime::Step(float realDt) {
    time_.frame += 1;
    time_.realDt = realDt;
    // With a scale of 0.5, a 0.02 s step adds 0.01 to time and 0.02 to realTime. A scale set
    // during a frame counts from the next Step.
    time_.dt = realDt * time_scale_;
    time_.realTime += realDt;
    time_.time += time_.dt;

    RunPhase(Phase::Input);  // touches become pointer events
    if (ecs::SystemGroup* init = world_.FindGroup(kInitializationGroup)) {
        try {
            init->Update(time_);
        } catch (const std::exception& e) {
            log::Error("entity systems failed: {}", e.what());
        }
    }
    RunPhase(Phase::Entities);
    main_thread_.Drain();  // work that other threads posted
    loader_.Update();
    scheduler_.Tick(FramePhase::Update, time_);  // per-frame and next-frame streams, timers
    RunPhase(Phase::Early);                      // scenes change here
    tree_.RunStarts();
    tree_.RunUpdates(time_.dt);
    routines_.Tick(time_);
    RunPhase(Phase::Update);  // tweens, clips
    scheduler_.Tick(FramePhase::AfterUpdate, time_);
    // Placed after the updates, routines and tweens that may move or resize objects, so that Late
    // and Draw passes read this frame's rectangles.
    RectTransform::LayoutTree(tree_.root());
    RunPhase(Phase::Late);  // work that needs the laid-out tree
    RunPhase(Phase::Draw);
    RunPhase(Phase::EndOfFrame);
    tree_.CollectGarbage();
}

}  // namespace engine
