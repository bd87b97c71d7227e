#pragma once
// Ordered initialisation: a set-up step, Init, that runs after every component of an object exists and
// after the object has been placed in the scene, never inside its creation.
//
// An object whose components need it carries an Initiator. The Initiator registers with the runtime's
// InitDispatcher when its object comes into the scene; at the dispatcher's next per-frame update, the
// Init of every IInitHandler component of that object runs, once, in component order. That is later in
// the same frame for objects placed before the per-frame updates (the scene manager places scenes in
// the Early phase), else in the next frame; registrations made during the dispatcher's update wait for
// the next one.
//
// How the phone-style notions map onto our one tree:
//   - "The scene an object belongs to": the runtime's tree. An object under the runtime's root (directly,
//     or under the game's world and interface roots) is in the scene; a tree that is not attached (a
//     template built but not placed yet) belongs to no scene, and its initiators are dropped.
//   - "Root objects of the scene": the children of the runtime's root. Objects are initialised only when
//     there are two or more of them (so a lone test tree of one root object is not).
//   - "Survives scene changes": a root object that the scene manager did not place; scene changes destroy
//     only what the scene manager placed. The dispatchers are such objects.
//   - "Registers when constructed": our components are built before they know their object's place, so
//     an Initiator registers in OnCreate (its object is active in the tree). Subtrees placed inactive (a
//     panel that starts hidden) get their Init too: whoever places them calls InitDispatcher::PostTree
//     (the scene manager, for the templates it instantiates). An Initiator registers at most once.
//
// The dispatchers are per runtime. The start hooks call CheckInstance; Instance makes one on demand.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {
class Runtime;
}

namespace framework {

/// The set-up step of a component that takes part in ordered initialisation. Init runs on the main thread,
/// once per object, from the InitDispatcher's update; what it throws is logged and the object's next
/// handler still runs. It may run before the component's OnCreate when the object was placed inactive.
class IInitHandler {
public:
    virtual ~IInitHandler() = default;
    virtual void Init() = 0;
};

/// Components whose object must carry an Initiator (and possibly more). The companions are added when the
/// component is created in the tree, or when PostTree meets it on an object placed inactive.
class NeedsInitiator {
public:
    virtual ~NeedsInitiator() = default;
    /// Adds what the object lacks; by default, an Initiator.
    virtual void AddCompanions(engine::Object& object);
};

/// Marks an object for ordered initialisation. No fields.
class Initiator : public engine::Component {
public:
    /// Runs Init of every IInitHandler component of the object, in component order; a handler that throws
    /// is logged as an error and the next one still runs.
    void Init();

    /// The object's Initiator, added when it has none.
    static Initiator& Ensure(engine::Object& object);

    /// Registered and waiting for the dispatcher.
    bool pending() const { return pending_; }
    /// Init has run.
    bool initialised() const { return initialised_; }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    friend class InitDispatcher;
    bool pending_ = false;
    bool initialised_ = false;
};

/// Runs the registered initiators each frame. Lives on the root object "InitDispatcher".
class InitDispatcher : public engine::Component {
public:
    /// Start hook: makes the dispatcher when there is none. Drops every initiator registered before it (the
    /// objects of the first scene are never initialised through it).
    static void CheckInstance(engine::Runtime& runtime);
    /// The dispatcher, made on demand (see CheckInstance).
    static InitDispatcher& Instance(engine::Runtime& runtime);
    /// Queues an initiator for the next update. Main thread (initiators only come into being there).
    static void PostTask(engine::Runtime& runtime, Initiator& initiator);
    /// Queues every initiator of a subtree that was placed in the scene, inactive objects included, adding
    /// the companions that NeedsInitiator components ask for. Initiators already registered are skipped.
    static void PostTree(engine::Runtime& runtime, engine::Object& root);

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    /// Empties the waiting list; its initiators may register again.
    static void DropPending(engine::Runtime& runtime);
};

/// Runs callbacks that other threads hand to the main thread, at its per-frame update, in posting order.
/// Lives on the root object "MainThreadDispatcher". Callbacks posted before it exists run at its first update.
class MainThreadDispatcher : public engine::Component {
public:
    using Task = std::function<void()>;

    /// A copyable way to post from any thread. Take it on the main thread (e.g. when a bridge starts);
    /// after the runtime ends, posts go nowhere.
    class Poster {
    public:
        void Post(Task task) const;

        struct Pending {
            std::mutex lock;
            std::vector<Task> tasks;
        };

    private:
        friend class MainThreadDispatcher;
        std::shared_ptr<Pending> pending_;
    };

    static void CheckInstance(engine::Runtime& runtime);
    static MainThreadDispatcher& Instance(engine::Runtime& runtime);
    /// Main thread; other threads post through a Poster.
    static Poster GetPoster(engine::Runtime& runtime);
    /// Queues a callback for the dispatcher's next update. Main thread; other threads use a Poster.
    static void PostTask(engine::Runtime& runtime, Task task);

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;
};

/// How many root objects the scene of `object` has: 0 when the object is in no scene.
std::size_t SceneRootCount(const engine::Object& object);

}  // namespace framework
