#pragma once
// The reward pages' components, by the names content files use.
namespace engine {
class TypeRegistry;
}

namespace rewards {

void RegisterRewardComponents(engine::TypeRegistry& types);

}  // namespace rewards
