#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Names the shop components for content.
void RegisterShopComponents(engine::TypeRegistry& types);

}  // namespace meta
