/*
 * Runs two per-runtime queues from the update of two dispatcher components: initiators waiting for
 * their object's Init, and callbacks posted to the main thread. Both queues live in runtime slots
 * and not in the components, so entries can arrive before a dispatcher exists. Each update swaps
 * its queue for an empty one and then works through the batch, which lets running code post again
 * without disturbing the loop.
 */
#include "framework/init/init_dispatcher.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace framework {

namespace {

struct InitState {
    std::vector<engine::Ref<Initiator>> postTasks;
    engine::Ref<InitDispatcher> instance;
};

struct MainThreadState {
    // Shared with every Poster, so a poster that outlives the runtime still has a valid queue to
    // write to.
    std::shared_ptr<MainThreadDispatcher::Poster::Pending> pending =
        std::make_shared<MainThreadDispatcher::Poster::Pending>();
    engine::Ref<MainThreadDispatcher> instance;
};

engine::Runtime* RuntimeOf(const engine::Object& o) {
    return o.tree() ? o.tree()->runtime() : nullptr;
}

}  // namespace

std::size_t SceneRootCount(const engine::Object& object) {
    engine::SceneTree* tree = object.tree();
    if (!tree || object.destroyed()) return 0;
    return tree->root().childCount();
}

void NeedsInitiator::AddCompanions(engine::Object& object) {
    Initiator::Ensure(object);
}

// ---- Initiator

Initiator& Initiator::Ensure(engine::Object& object) {
    if (Initiator* i = object.Get<Initiator>()) return *i;
    return object.Add<Initiator>();
}

void Initiator::OnCreate() {
    // An object outside a runtime's tree has no queue to join, so nothing is registered for it.
    if (engine::Runtime* r = RuntimeOf(object())) InitDispatcher::PostTask(*r, *this);
}

void Initiator::Init() {
    // Handlers are collected before any runs, because an Init may add or remove components and
    // upset a direct loop. A handler added meanwhile is not in this list and is not run by this
    // call.
    std::vector<engine::Ref<engine::Component>> handlers;
    for (const auto& c : object().components())
        if (!c->destroyed() && dynamic_cast<IInitHandler*>(c.get())) handlers.emplace_back(c.get());
    for (const auto& ref : handlers) {
        engine::Component* c = ref.get();
        if (!c || c->destroyed()) continue;  // an earlier Init removed it
        try {
            // The cast goes from one base class to an unrelated one, which needs the dynamic type.
            dynamic_cast<IInitHandler*>(c)->Init();
        } catch (const std::exception& e) {
            engine::log::Error("初始化失败：{} ({})：{}", object().path(), c->typeName(), e.what());
        }
    }
}

// ---- InitDispatcher

void InitDispatcher::CheckInstance(engine::Runtime& runtime) {
    auto& s = runtime.Slot<InitState>();
    if (s.instance) return;
    // Only done when a new dispatcher is about to be made; with one present the call returns above
    // and the queue is kept.
    DropPending(runtime);
    runtime.root().CreateChild("InitDispatcher").Add<InitDispatcher>();
}

InitDispatcher& InitDispatcher::Instance(engine::Runtime& runtime) {
    CheckInstance(runtime);
    // Relies on the new component's OnCreate having stored itself in the slot by the time
    // CheckInstance returns.
    return *runtime.Slot<InitState>().instance;
}

void InitDispatcher::PostTask(engine::Runtime& runtime, Initiator& initiator) {
    // These two flags keep an initiator from being queued twice or run again, so OnCreate and
    // PostTree may both post the same one.
    if (initiator.pending_ || initiator.initialised_) return;
    initiator.pending_ = true;
    runtime.Slot<InitState>().postTasks.emplace_back(initiator);
}

void InitDispatcher::PostTree(engine::Runtime& runtime, engine::Object& root) {
    // Companions first: they may add the object's Initiator.
    for (std::size_t i = 0; i < root.components().size(); ++i) {
        // Walked by index with the size read each time, since AddCompanions can add components to
        // this same object.
        engine::Component* c = root.components()[i].get();
        if (auto* needs = dynamic_cast<NeedsInitiator*>(c); needs && !c->destroyed()) needs->AddCompanions(root);
    }
    if (Initiator* i = root.Get<Initiator>()) PostTask(runtime, *i);
    // The object is queued before its children, so parents are initialised ahead of them when they
    // are queued by this walk.
    for (std::size_t i = 0; i < root.childCount(); ++i) PostTree(runtime, root.ChildAt(i));
}

void InitDispatcher::DropPending(engine::Runtime& runtime) {
    // Clearing the flag matters as much as emptying the list: an initiator left pending would be
    // refused by PostTask from then on.
    for (auto& r : std::exchange(runtime.Slot<InitState>().postTasks, {}))
        if (Initiator* i = r.get()) i->pending_ = false;
}

void InitDispatcher::OnCreate() {
    runtime().Slot<InitState>().instance = this;
}

void InitDispatcher::OnUpdate(float) {
    auto& s = runtime().Slot<InitState>();
    // Registrations made while this batch runs wait for the next update.
    std::vector<engine::Ref<Initiator>> executing = std::exchange(s.postTasks, {});
    for (const auto& ref : executing) {
        Initiator* i = ref.get();
        if (!i || i->object().destroyed()) continue;
        // Cleared before the scene check, so an initiator dropped there can be posted again once
        // its object is placed.
        i->pending_ = false;
        // Objects in no scene (or in a scene of a single root object) are dropped, not kept.
        if (SceneRootCount(i->object()) < 2) continue;
        // Set before the call, so a PostTask made during Init is refused, and handlers that throw
        // are not tried again.
        i->initialised_ = true;
        i->Init();
    }
}

void InitDispatcher::OnDestroy() {
    DropPending(runtime());
    runtime().Slot<InitState>().instance.Reset();
}

// ---- MainThreadDispatcher

void MainThreadDispatcher::Poster::Post(Task task) const {
    // A default-made Poster has no queue; its posts are discarded.
    if (!pending_) return;
    std::lock_guard guard(pending_->lock);
    pending_->tasks.push_back(std::move(task));
}

void MainThreadDispatcher::CheckInstance(engine::Runtime& runtime) {
    auto& s = runtime.Slot<MainThreadState>();
    if (s.instance) return;
    runtime.root().CreateChild("MainThreadDispatcher").Add<MainThreadDispatcher>();
}

MainThreadDispatcher& MainThreadDispatcher::Instance(engine::Runtime& runtime) {
    CheckInstance(runtime);
    return *runtime.Slot<MainThreadState>().instance;
}

MainThreadDispatcher::Poster MainThreadDispatcher::GetPoster(engine::Runtime& runtime) {
    Poster p;
    p.pending_ = runtime.Slot<MainThreadState>().pending;
    return p;
}

void MainThreadDispatcher::PostTask(engine::Runtime& runtime, Task task) {
    GetPoster(runtime).Post(std::move(task));
}

void MainThreadDispatcher::OnCreate() {
    runtime().Slot<MainThreadState>().instance = this;
}

void MainThreadDispatcher::OnUpdate(float) {
    // This copy keeps the queue alive while the function uses it.
    auto pending = runtime().Slot<MainThreadState>().pending;
    std::vector<Task> executing;
    {
        // The lock covers just the swap. Holding it while tasks run would deadlock a task that
        // posts another; as it is, such a task waits for the next update.
        std::lock_guard guard(pending->lock);
        executing = std::exchange(pending->tasks, {});
    }
    for (auto& task : executing) {
        // Caught per task, so one that throws does not lose the rest of the batch, which has
        // already left the queue.
        try {
            task();
        } catch (const std::exception& e) {
            engine::log::Error("主线程任务失败：{}", e.what());
        }
    }
}

void MainThreadDispatcher::OnDestroy() {
    auto& s = runtime().Slot<MainThreadState>();
    {
        std::lock_guard guard(s.pending->lock);
        // Waiting tasks are discarded, but the queue object stays, so existing posters keep
        // working and their later tasks wait for a new dispatcher.
        s.pending->tasks.clear();
    }
    s.instance.Reset();
}

}  // namespace framework
