#pragma once
namespace engine {
class TypeRegistry;
}

namespace meta {

/// Names the achievements components for content.
void RegisterAchievementComponents(engine::TypeRegistry& types);

}  // namespace meta
