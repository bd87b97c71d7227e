#pragma once
// The runtime's 2D collision queries (runtime.Slot<Physics2D>()). Colliders register themselves while
// active and enabled; queries look only at those, never at the whole tree. Results point at colliders
// that stay valid until the tree changes: hold a Ref if you keep one past the current call.
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Object;
class TypeRegistry;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::physics {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0, 0};
    float distance = 0;  ///< world units along the ray
};

class Physics2D {
public:
    /// Whether queries report trigger colliders.
    bool queriesHitTriggers = true;

    /// Every collider at a world point, top first: nearest (smallest world z) first, and at equal z the
    /// one drawn later (later in tree order: a child over its parent) first, as the sprites stack.
    std::vector<Collider2D*> OverlapPoint(glm::vec2 world) const;
    /// The closest hit along a ray of `distance` world units (ties: as OverlapPoint).
    std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction,
                                        float distance = std::numeric_limits<float>::infinity()) const;
    /// Every hit along the ray, closest first (same tie order).
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity()) const;

    /// Live colliders, in no particular order.
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

private:
    friend class Collider2D;
    void Add(Collider2D& c);
    void Remove(Collider2D& c);

    std::vector<Collider2D*> colliders_;
};

/// Active, enabled cameras under `root` in the order their pictures stack, top first: the camera drawn
/// last (highest depth, then later in tree order) first. World points under a screen point are looked
/// for through them in this order. Walks the tree.
std::vector<const render::Camera*> CamerasTopFirst(const Object& root);

/// Makes the colliders available to content: BoxCollider2D, CircleCollider2D, PolygonCollider2D.
void RegisterTypes(TypeRegistry& types);

}  // namespace engine::physics
