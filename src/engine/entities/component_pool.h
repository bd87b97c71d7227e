#pragma once
// Storage for one component type: a sparse set. Values sit packed in a vector (fast to walk), and a slot
// table maps each entity index to its place. Removing swaps the last value into the hole, so the order of
// the packed values changes with removals; it still depends only on the sequence of calls.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/entities/entity.h"

namespace engine::ecs::detail {

/// One address per type, the same in every translation unit: keys the pools without any global counter.
template <class T>
inline constexpr char kTypeKey = 0;

template <class T>
const void* TypeKey() {
    return &kTypeKey<T>;
}

class PoolBase {
public:
    explicit PoolBase(std::string type_name) : type_name_(std::move(type_name)) {}
    virtual ~PoolBase() = default;

    bool Has(std::uint32_t index) const { return index < slots_.size() && slots_[index] != kNone; }
    std::size_t size() const { return entities_.size(); }
    const std::vector<Entity>& entities() const { return entities_; }
    const std::string& type_name() const { return type_name_; }

    /// Removes the value of this entity slot if there is one.
    bool Remove(std::uint32_t index) {
        if (!Has(index)) return false;
        const std::uint32_t at = slots_[index];
        const std::uint32_t last = static_cast<std::uint32_t>(entities_.size() - 1);
        if (at != last) {
            entities_[at] = entities_[last];
            slots_[entities_[at].index] = at;
        }
        MoveLastTo(at);
        entities_.pop_back();
        slots_[index] = kNone;
        return true;
    }

protected:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// Places a new entry for e and returns its packed position.
    std::uint32_t Insert(Entity e) {
        if (slots_.size() <= e.index) slots_.resize(e.index + 1, kNone);
        const auto at = static_cast<std::uint32_t>(entities_.size());
        slots_[e.index] = at;
        entities_.push_back(e);
        return at;
    }
    std::uint32_t SlotOf(std::uint32_t index) const { return slots_[index]; }

private:
    /// Moves the last value into position `at` (when they differ) and drops the last.
    virtual void MoveLastTo(std::uint32_t at) = 0;

    std::string type_name_;
    std::vector<std::uint32_t> slots_;
    std::vector<Entity> entities_;
};

template <class T>
class Pool final : public PoolBase {
public:
    using PoolBase::PoolBase;

    template <class V>
    T& Insert(Entity e, V&& value) {
        values_.push_back(std::forward<V>(value));
        PoolBase::Insert(e);
        return values_.back();
    }
    T& At(std::uint32_t index) { return values_[SlotOf(index)]; }
    const T& At(std::uint32_t index) const { return values_[SlotOf(index)]; }

private:
    void MoveLastTo(std::uint32_t at) override {
        if (at + 1 != values_.size()) values_[at] = std::move(values_.back());
        values_.pop_back();
    }

    std::vector<T> values_;
};

}  // namespace engine::ecs::detail
