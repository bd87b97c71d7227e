#pragma once
// The one instance per runtime of a component that the game reaches statically (the dialog, the mask,
// the tip): kept in a runtime slot as a safe reference, so it reads as null once the component is gone.
#include "engine/runtime/runtime.h"
#include "engine/scene/ref.h"

namespace framework {

template <class T>
struct InstanceSlot {
    engine::Ref<T> instance;

    static T* Get(engine::Runtime& runtime) { return runtime.Slot<InstanceSlot>().instance.get(); }
    static void Set(engine::Runtime& runtime, T& component) { runtime.Slot<InstanceSlot>().instance = component; }
    /// Forgets `component` if it is the instance (a newer one stays).
    static void Drop(engine::Runtime& runtime, T& component) {
        auto& s = runtime.Slot<InstanceSlot>();
        if (s.instance.get() == &component) s.instance.Reset();
    }
};

}  // namespace framework
