#include "engine/scene/component.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_tree.h"

namespace engine {

namespace detail {
std::size_t NewCastSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

detail::CastTable& Component::CastTableOfClass() const {
    // One table per concrete class for the whole process, never freed: components keep pointers to them,
    // even those torn down while the program exits.
    static std::mutex guard;
    static auto* tables = new std::map<std::type_index, std::unique_ptr<detail::CastTable>>();
    std::lock_guard lock(guard);
    auto& table = (*tables)[std::type_index(typeid(*this))];
    if (!table) table = std::make_unique<detail::CastTable>();
    return *table;
}

void Component::Remember(std::size_t slot, std::ptrdiff_t offset) const {
    auto& offsets = Casts().offsets;
    if (offsets.size() <= slot) offsets.resize(slot + 1, detail::CastTable::kUnknown);
    offsets[slot] = offset;
}

namespace {
// Names of unregistered component types, worked out once per type; never changes what a program does.
const std::string& DemangledName(const std::type_info& t) {
    static std::mutex mutex;
    static std::map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, fresh] = names.try_emplace(t);
    if (fresh) {
        std::string full = TypeName(t);
        auto colon = full.rfind("::");
        it->second = colon == std::string::npos ? full : full.substr(colon + 2);
    }
    return it->second;
}
}  // namespace

void ThrowEmptyRef(const std::type_info& type) {
    throw UsageError("empty reference to a " + DemangledName(type) + " (never set, or destroyed)");
}

std::string LabelOf(const Component& c) {
    return c.object().path() + " (" + c.typeName() + ")";
}

const std::string& Component::name() const {
    return object_->name();
}

Runtime& Component::runtime() const {
    SceneTree* t = object_ ? object_->tree() : nullptr;
    if (!t || !t->runtime()) throw UsageError(typeName() + " on " + object_->path() + " is not in a runtime's tree");
    return *t->runtime();
}

const std::string& Component::typeName() const {
    if (!type_name_) type_name_ = &DemangledName(typeid(*this));
    return *type_name_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!object_ || !object_->activeInHierarchy()) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::RunHook(void (Component::*hook)(), const char* what) {
    try {
        (this->*hook)();
    } catch (const std::exception& e) {
        log::Error("{} ({}.{}): {}", object_->path(), typeName(), what, e.what());
    }
}

void Component::Activate() {
    if (destroyed_) return;
    if (!created_) {
        created_ = true;
        if (SceneTree* t = object_->tree()) t->Register(this);
        RunHook(&Component::OnCreate, "OnCreate");
        // The create hook may have disabled or destroyed us, or deactivated the object.
        if (destroyed_ || !object_->activeInHierarchy()) return;
    }
    if (enabled_ && !live_) {
        live_ = true;
        RunHook(&Component::OnEnable, "OnEnable");
    }
}

void Component::Deactivate() {
    if (!live_) return;
    live_ = false;
    RunHook(&Component::OnDisable, "OnDisable");
}

void Component::RunStart() {
    if (started_ || destroyed_) return;
    started_ = true;
    RunHook(&Component::OnStart, "OnStart");
}

void Component::RunUpdate(float dt) {
    try {
        OnUpdate(dt);
    } catch (const std::exception& e) {
        log::Error("{} ({}.OnUpdate): {}", object_->path(), typeName(), e.what());
    }
}

void Component::Teardown() {
    if (destroyed_) return;
    Deactivate();
    destroyed_ = true;
    RectTransform::SizesChanged();  // lookups now skip it, a rectangle among them
    if (created_) RunHook(&Component::OnDestroy, "OnDestroy");
    lifetime_.End();
    if (SceneTree* t = object_->tree()) t->Unregister(this);
}

void Component::Destroy() {
    if (destroyed_) return;
    Teardown();
    // The memory stays with the object (flagged destroyed) until the object goes; lookups skip it.
}

}  // namespace engine
