#pragma once
// 2D colliders: shapes in their object's local space, carried by the object's world transform (rotation,
// non-uniform and negative scale). An object whose world transform flattens an axis (a scale of 0, or a
// z scale of 0 as in a card flip) hits nothing. Colliders register with their runtime's Physics2D while
// active and enabled, so queries only look at live colliders.
//
// Colliders take touches: they are world PointerTargets, hit through the cameras that show them.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine::physics {

class Physics2D;

class Collider2D : public Component, public input::PointerTarget {
public:
    /// Shifts the shape in local units.
    glm::vec2 offset{0, 0};
    /// Triggers are found by queries that ask for them (Physics2D::queriesHitTriggers) and take touches.
    bool isTrigger = false;

    /// Whether a world point lies inside (edges included).
    bool OverlapPoint(glm::vec2 world) const;
    /// How far along a ray the shape starts, or nothing. `direction` need not be unit length; the
    /// distance is in world units along it. A ray starting inside hits at distance 0.
    std::optional<float> Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const;

    /// False when the world transform flattens the shape.
    bool hittable() const;

    /// Through each camera of the runtime's tree, top first.
    bool HitsScreenPoint(glm::vec2 pixel, glm::vec2 screen) const override;
    /// Through one camera: the screen point is taken to the world on that camera's plane.
    bool HitsThrough(const render::Camera& camera, glm::vec2 pixel, glm::vec2 screen) const;
    bool isInterface() const override { return false; }

protected:
    /// Point test in the object's local units; implementations apply the offset.
    virtual bool ContainsLocal(glm::vec2 p) const = 0;
    /// Entry parameter t >= 0 of the local ray p + t d, or nothing; t is the same along the world ray.
    virtual std::optional<float> RaycastLocal(glm::vec2 p, glm::vec2 d) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool wantsUpdate() const override { return false; }

    // The schema of a concrete collider D names the fields it inherits from here.
    template <class D, class S>
    static void DescribeBase(S& s) {
        s.Field("offset", static_cast<glm::vec2 D::*>(&Collider2D::offset))
            .Field("isTrigger", static_cast<bool D::*>(&Collider2D::isTrigger));
    }

private:
    friend class Physics2D;
    Physics2D* world_ = nullptr;
    std::size_t slot_ = 0;  // index in the world's list
};

/// An axis-aligned box in local units, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1, 1};

    static void Describe(auto& s) {
        DescribeBase<BoxCollider2D>(s);
        s.Field("size", &BoxCollider2D::size);
    }

protected:
    bool ContainsLocal(glm::vec2 p) const override;
    std::optional<float> RaycastLocal(glm::vec2 p, glm::vec2 d) const override;
};

/// A circle in local units; under non-uniform scale it becomes an ellipse in the world.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static void Describe(auto& s) {
        DescribeBase<CircleCollider2D>(s);
        s.Field("radius", &CircleCollider2D::radius);
    }

protected:
    bool ContainsLocal(glm::vec2 p) const override;
    std::optional<float> RaycastLocal(glm::vec2 p, glm::vec2 d) const override;
};

/// A simple polygon (either winding) in local units; fewer than three points hit nothing.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

    static void Describe(auto& s) {
        DescribeBase<PolygonCollider2D>(s);
        s.Field("points", &PolygonCollider2D::points);
    }

protected:
    bool ContainsLocal(glm::vec2 p) const override;
    std::optional<float> RaycastLocal(glm::vec2 p, glm::vec2 d) const override;
};

}  // namespace engine::physics
