#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Names the sign-in components for content.
void RegisterSignInComponents(engine::TypeRegistry& types);

}  // namespace meta
