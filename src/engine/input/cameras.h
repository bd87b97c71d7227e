#pragma once
// The cameras of a tree in the order their pictures stack on screen, top first: the camera drawn last
// (highest depth, then later in tree order) sees first. World hits are looked for through them in this
// order.
#include <vector>

namespace engine {
class Object;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::input {

/// Active, enabled cameras under `root`, top first. Walks the tree; cheap enough for a handful of
/// cameras and called at most once per hit test.
std::vector<const render::Camera*> CamerasTopFirst(const Object& root);

}  // namespace engine::input
