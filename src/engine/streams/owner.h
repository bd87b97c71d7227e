#pragma once
// What a subscription or routine may be bound to. Anything with a Lifetime can own one: give its type a
// `Lifetime& LifetimeOf(X&)` found by argument-dependent lookup (and, optionally, a `LabelOf(const X&)`
// naming it in error lines). A bare Lifetime is an owner with no label.
#include <concepts>
#include <string>

#include "engine/core/lifetime.h"

namespace engine {

inline Lifetime& LifetimeOf(Lifetime& lifetime) {
    return lifetime;
}

template <class O>
concept Owner = requires(O& o) {
    { LifetimeOf(o) } -> std::same_as<Lifetime&>;
};

/// The explicit label if one was given, else the owner's own label, else empty.
template <class O>
std::string OwnerLabel(O& owner, std::string explicit_label) {
    if (!explicit_label.empty()) return explicit_label;
    if constexpr (requires { LabelOf(owner); }) {
        return std::string(LabelOf(owner));
    } else {
        return {};
    }
}

}  // namespace engine
