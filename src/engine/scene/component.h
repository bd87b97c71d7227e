#pragma once
// The base of everything that gives a scene object behaviour or looks.
//
// Hooks, in the order they run:
//   OnCreate   once, the first time the object is active in the tree, after every field and reference set
//              by its template (the whole template is built before any hook runs);
//   OnEnable   each time the component becomes active and enabled (right after OnCreate the first time);
//   OnStart    once, in the frame's first-frame phase, before the component's first OnUpdate;
//   OnUpdate   every frame while active and enabled;
//   OnDisable  each time it stops being active and enabled (also before OnDestroy);
//   OnDestroy  once, when the object or the component is destroyed. Subscriptions bound to the
//              component, and its object's children, are still live here.
// An exception thrown by a hook is logged with the object's path; the frame goes on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Object;
class Runtime;
class Routine;
template <class T>
class Stream;

namespace detail {

/// What casting one concrete component class to each type asked for gives: the offset of the T inside
/// the object, or none. The answer is the same for every object of that class, so the frame's passes,
/// which ask every component the same few questions, pay for each cast once per class.
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MAX;
    std::vector<std::ptrdiff_t> offsets;  // by cast slot
};
std::size_t NewCastSlot();
template <class T>
std::size_t CastSlot() {
    static const std::size_t slot = NewCastSlot();
    return slot;
}

}  // namespace detail

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    /// The object's name.
    const std::string& name() const;
    /// The runtime of the tree the object lives in; throws when the object is not in a runtime's tree.
    Runtime& runtime() const;

    /// Ends after OnDestroy: whatever is bound to it stops then.
    Lifetime& lifetime() { return lifetime_; }
    bool destroyed() const { return destroyed_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the tree.
    bool activeAndEnabled() const { return live_; }

    /// Removes this component from its object, running OnDisable and OnDestroy now.
    void Destroy();

    /// A sibling component of type T, or null.
    template <class T>
    T* Get() const;

    /// This component as a T (its class, a base or an interface it implements), or null: a dynamic_cast
    /// whose answer is remembered for the component's class. Main thread only, like the tree.
    template <class T>
    T* As() const {
        const std::size_t slot = detail::CastSlot<T>();
        const std::vector<std::ptrdiff_t>& offsets = Casts().offsets;
        if (slot < offsets.size()) {
            const std::ptrdiff_t at = offsets[slot];
            if (at == detail::CastTable::kNone) return nullptr;
            if (at != detail::CastTable::kUnknown)
                return reinterpret_cast<T*>(reinterpret_cast<char*>(const_cast<Component*>(this)) + at);
        }
        T* t = dynamic_cast<T*>(const_cast<Component*>(this));
        Remember(slot,
                 t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(this) : detail::CastTable::kNone);
        return t;
    }

    /// The registered type name (as content files spell it), or a compiler name for unregistered types.
    const std::string& typeName() const;

protected:
    // Shorthands for the runtime's services, bound to this component (defined in runtime/runtime.h).
    /// Every T published on the runtime's broker from now on, as long as this component lives.
    template <class T>
    Stream<T> Receive() const;
    template <class T>
    void Publish(const T& message) const;
    /// Starts a routine that ends with this component.
    Handle Start(Routine routine);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Whether OnUpdate is worth calling; components that never update can say no and cost nothing per frame.
    virtual bool wantsUpdate() const { return true; }

private:
    friend class Object;
    friend class SceneTree;
    friend class TypeRegistry;

    // Runs one hook, logging what it throws with the object's path.
    void RunHook(void (Component::*hook)(), const char* what);
    void Activate();    // create (once) and enable, when enabled
    void Deactivate();  // disable when live
    void RunStart();
    void RunUpdate(float dt);
    void Teardown();  // disable, destroy, end the lifetime
    detail::CastTable& Casts() const {
        if (!casts_) casts_ = &CastTableOfClass();
        return *casts_;
    }
    detail::CastTable& CastTableOfClass() const;
    void Remember(std::size_t slot, std::ptrdiff_t offset) const;

    Object* object_ = nullptr;
    std::size_t tree_index_ = 0;
    mutable const std::string* type_name_ = nullptr;
    mutable detail::CastTable* casts_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
};

/// Components own what is bound to them (streams, routines, tweens).
inline Lifetime& LifetimeOf(Component& c) {
    return c.lifetime();
}
/// "path (Type)", for error lines.
std::string LabelOf(const Component& c);

}  // namespace engine
