#pragma once
// Scene objects: a named node of the one transform tree that sprites and widgets share. Parents own
// their children and objects own their components; everyone else holds a Ref.
//
// A new object is detached (no hooks run) until it is added under an object that is active in a
// runtime's tree; then the hooks of the whole subtree run, parents before children. Destroy() runs the
// hooks at once and detaches the object; its memory is freed at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class SceneTree;

class Object {
public:
    explicit Object(std::string name = "Object");
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    static std::unique_ptr<Object> Make(std::string name) { return std::make_unique<Object>(std::move(name)); }

    // ---- naming and lookup
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Names from the tree's root down, joined by '/': "Canvas/MessagePanel/btnOK".
    std::string path() const;
    /// A relative path: "a/b", ".." for the parent, "." for this object. Null when absent.
    Object* Find(std::string_view relativePath) const;
    /// The first child of that name, or null.
    Object* Child(std::string_view name) const;
    /// The first object of that name in the subtree (this one included), depth first, or null.
    Object* FindDeep(std::string_view name) const;

    // ---- hierarchy
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Object& ChildAt(std::size_t i) const { return *children_.at(i); }
    /// Adds a detached object as a child (at the end, or at index); runs its hooks when it becomes active.
    Object& AddChild(std::unique_ptr<Object> child, int index = -1);
    Object& CreateChild(std::string name) { return AddChild(Make(std::move(name))); }
    /// Moves this object under another parent (in the same tree), keeping its local transform, or its
    /// world position and scale when keepWorld is set.
    void SetParent(Object& newParent, bool keepWorld = false, int index = -1);
    /// Takes the object out of its parent without destroying it (no hooks beyond the disable ones).
    std::unique_ptr<Object> Detach();
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsDescendantOf(const Object& ancestor) const;

    // ---- activity
    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_tree_; }
    void SetActive(bool active);

    // ---- components
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AddComponent(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> c);
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = c->template As<T>()) return t;
        return nullptr;
    }
    /// Like Get, but throws a UsageError naming the object and type when missing.
    template <class T>
    T& Require() const {
        if (T* t = Get<T>()) return *t;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !active_in_tree_ && parent_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (const auto& ch : children_)
            if (includeInactive || ch->active_self_)
                if (T* t = ch->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !active_self_) return;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = c->template As<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->GetAllInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetAllInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- transform
    const Transform& local() const { return local_; }
    void SetLocal(const Transform& t);
    void SetLocalPosition(glm::vec2 p);
    void SetZ(float z);
    void SetRotation(float degrees);
    void SetScale(glm::vec3 s);
    void SetScale(float s) { SetScale({s, s, s}); }
    /// Local to world.
    const Affine& World() const;
    glm::vec2 WorldPosition() const { return World().t; }
    void SetWorldPosition(glm::vec2 p);
    /// Sum of the z of this object and its ancestors.
    float WorldZ() const;
    /// The product of the z scales up the tree (a z scale of 0 flattens, as in a flip animation).
    float WorldScaleZ() const;

    // ---- lifetime
    /// Ends after the destroy hooks of this object's components; Refs to the object read empty then.
    Lifetime& lifetime() { return lifetime_; }
    bool destroyed() const { return destroyed_; }
    /// Runs the disable and destroy hooks of the subtree now (parents first) and detaches it; the memory
    /// goes at the end of the frame. Safe from inside the object's own hooks and callbacks.
    void Destroy();
    /// Destroys every child.
    void DestroyChildren();

    SceneTree* tree() const { return tree_; }

private:
    friend class Component;
    friend class SceneTree;

    void SetTreeRecursive(SceneTree* tree);
    void RefreshActive();  // recompute active_in_tree_ for the subtree and run hooks on changes
    void ActivateSubtree();
    void DeactivateSubtree();
    void TeardownSubtree();
    void MarkDirty();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name_;
    Object* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform local_;
    mutable Affine world_;
    mutable bool world_dirty_ = true;
    bool active_self_ = true;
    bool active_in_tree_ = false;
    bool destroyed_ = false;
    Lifetime lifetime_;
};

inline Lifetime& LifetimeOf(Object& o) {
    return o.lifetime();
}
inline std::string LabelOf(const Object& o) {
    return o.path();
}

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

}  // namespace engine
