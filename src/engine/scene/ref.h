#pragma once
// Safe references to scene objects and components. A Ref reads as empty once its target has been
// destroyed; using an empty Ref throws a UsageError that names the type. The target's memory is freed
// only at the end of the frame, so the check itself never touches freed memory.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/error.h"
#include "engine/core/lifetime.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Targets carry a lifetime(); the reference watches it.
    Ref(T* target) : ptr_(target) {
        if (target) watch_ = target->lifetime().Watch();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) watch_ = other.watch();
    }

    /// The target, or null when empty or destroyed.
    T* get() const { return Alive(watch_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }

    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    void Reset() {
        ptr_ = nullptr;
        watch_.reset();
    }

    const std::weak_ptr<const bool>& watch() const { return watch_; }

private:
    T* Checked() const {
        T* p = get();
        if (!p) ThrowEmptyRef(typeid(T));
        return p;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const bool> watch_;
};

}  // namespace engine
