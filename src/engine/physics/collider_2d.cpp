#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine::physics {

namespace {

// Below this the transform is taken as flat: the shape has no area on screen.
constexpr float kFlat = 1e-9f;

// 2D cross product (z of the 3D one).
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool Collider2D::hittable() const {
    const Object& o = object();
    return std::abs(o.WorldScaleZ()) > kFlat && std::abs(o.World().Determinant()) > kFlat;
}

bool Collider2D::OverlapPoint(glm::vec2 world) const {
    if (!hittable()) return false;
    return ContainsLocal(object().World().Inverse().Apply(world));
}

std::optional<float> Collider2D::Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const {
    float len = glm::length(direction);
    if (!(len > 0) || !hittable()) return std::nullopt;
    // An affine map keeps the ray's parameter: origin + t*dir in the world is p + t*d locally.
    Affine inv = object().World().Inverse();
    glm::vec2 p = inv.Apply(origin);
    glm::vec2 d = inv.ApplyVector(direction / len);
    auto t = RaycastLocal(p, d);
    if (!t || *t > maxDistance) return std::nullopt;
    return t;
}

bool Collider2D::HitsThrough(const render::Camera& camera, glm::vec2 pixel, glm::vec2 screen) const {
    return OverlapPoint(camera.ScreenToWorld(pixel, screen));
}

bool Collider2D::HitsScreenPoint(glm::vec2 pixel, glm::vec2 screen) const {
    if (!activeAndEnabled()) return false;
    const Object* root = &object();
    while (root->parent()) root = root->parent();
    for (const render::Camera* cam : CamerasTopFirst(*root))
        if (HitsThrough(*cam, pixel, screen)) return true;
    return false;
}

void Collider2D::OnEnable() {
    world_ = &runtime().Slot<Physics2D>();
    world_->Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

// ---- box

bool BoxCollider2D::ContainsLocal(glm::vec2 p) const {
    glm::vec2 h = glm::abs(size) * 0.5f;
    glm::vec2 q = glm::abs(p - offset);
    return q.x <= h.x && q.y <= h.y;
}

std::optional<float> BoxCollider2D::RaycastLocal(glm::vec2 p, glm::vec2 d) const {
    glm::vec2 h = glm::abs(size) * 0.5f;
    glm::vec2 lo = offset - h, hi = offset + h;
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(d[axis]) < kFlat) {
            if (p[axis] < lo[axis] || p[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - p[axis]) / d[axis];
        float t2 = (hi[axis] - p[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

// ---- circle

bool CircleCollider2D::ContainsLocal(glm::vec2 p) const {
    glm::vec2 q = p - offset;
    return glm::dot(q, q) <= radius * radius;
}

std::optional<float> CircleCollider2D::RaycastLocal(glm::vec2 p, glm::vec2 d) const {
    glm::vec2 q = p - offset;
    float c = glm::dot(q, q) - radius * radius;
    if (c <= 0) return 0.0f;
    float a = glm::dot(d, d);
    float b = 2 * glm::dot(q, d);
    float disc = b * b - 4 * a * c;
    if (disc < 0 || a < kFlat) return std::nullopt;
    float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0) return std::nullopt;  // outside and moving away
    return t;
}

// ---- polygon

bool PolygonCollider2D::ContainsLocal(glm::vec2 p) const {
    std::size_t n = points.size();
    if (n < 3) return false;
    p -= offset;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        glm::vec2 a = points[i], b = points[j];
        // A point on an edge counts as inside, as for the other shapes.
        glm::vec2 ab = b - a, ap = p - a;
        if (std::abs(Cross(ab, ap)) <= 1e-6f * glm::dot(ab, ab) && glm::dot(ap, p - b) <= 0) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::optional<float> PolygonCollider2D::RaycastLocal(glm::vec2 p, glm::vec2 d) const {
    std::size_t n = points.size();
    if (n < 3) return std::nullopt;
    if (ContainsLocal(p)) return 0.0f;
    p -= offset;
    std::optional<float> best;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        glm::vec2 a = points[j], e = points[i] - points[j];
        float den = Cross(d, e);
        if (std::abs(den) < kFlat) continue;  // parallel to the edge
        glm::vec2 ap = a - p;
        float t = Cross(ap, e) / den;
        float s = Cross(ap, d) / den;
        if (t >= 0 && s >= 0 && s <= 1 && (!best || t < *best)) best = t;
    }
    return best;
}

}  // namespace engine::physics
