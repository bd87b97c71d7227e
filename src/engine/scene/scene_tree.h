#pragma once
// The tree of scene objects that a runtime owns: the root, the per-frame passes over components, and
// the graveyard where destroyed objects wait for the end of the frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class SceneTree {
public:
    explicit SceneTree(Runtime* runtime = nullptr);
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    /// Destroys every object (running their hooks) and frees them.
    ~SceneTree();

    Object& root() { return *root_; }
    Runtime* runtime() const { return runtime_; }

    /// First-frame hooks of components that have not started yet.
    void RunStarts();
    /// Per-frame updates of live components, in the order they were created. Components created during
    /// the pass wait for the next frame.
    void RunUpdates(float dt);
    /// Frees what was destroyed during the frame.
    void CollectGarbage();

    /// Objects in the tree (the root excluded) and live components.
    std::size_t objectCount() const;
    std::size_t componentCount() const;

    /// Bumped whenever a transform, an activity or a child order changes anywhere in the tree.
    std::uint64_t version() const { return version_; }
    void Touch() { ++version_; }

private:
    friend class Object;
    friend class Component;

    void Register(Component* c);
    void Unregister(Component* c);
    void Bury(std::unique_ptr<Object> o);

    Runtime* runtime_;
    std::unique_ptr<Object> root_;
    std::vector<Component*> components_;  // null where one was removed; compacted between frames
    std::vector<Component*> starting_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::size_t holes_ = 0;
    std::uint64_t version_ = 1;
};

}  // namespace engine
