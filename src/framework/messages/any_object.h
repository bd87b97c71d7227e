#pragma once
// A reference to whatever published a message or rides on it: a scene object (watched, so it reads
// empty once destroyed), or a data object or loaded asset held by shared pointer.
#include <memory>
#include <typeindex>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace framework {

class AnyObject {
public:
    AnyObject() = default;
    AnyObject(std::nullptr_t) {}
    AnyObject(engine::Object& o) : object_(&o) {}
    AnyObject(engine::Object* o) : object_(o) {}
    template <class T>
    AnyObject(std::shared_ptr<T> p) : shared_(std::move(p)), type_(typeid(T)) {}

    /// The scene object, or null (never one, or destroyed).
    engine::Object* object() const { return object_.get(); }
    /// The shared data if it is exactly a T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        return type_ == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(shared_) : nullptr;
    }
    const void* raw() const { return object_.get() ? static_cast<const void*>(object_.get()) : shared_.get(); }
    bool empty() const { return raw() == nullptr; }
    /// Reference equality.
    friend bool operator==(const AnyObject& a, const AnyObject& b) { return a.raw() == b.raw(); }

private:
    engine::Ref<engine::Object> object_;
    std::shared_ptr<void> shared_;
    std::type_index type_ = typeid(void);
};

}  // namespace framework
