#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace engine::physics {

namespace {

// Sibling indices from the root down: comparing these orders objects as a depth-first walk does.
std::vector<int> TreeKey(const Object& o) {
    std::vector<int> key;
    for (const Object* p = &o; p->parent(); p = p->parent()) key.push_back(p->siblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

// Sorts items by a primary number, then world z (nearest first), then later in tree order first.
template <class Item, class Primary>
void SortHits(std::vector<Item>& items, Collider2D* Item::*collider, Primary primary) {
    struct Keyed {
        float first;
        float z;
        std::vector<int> tree;
        Item item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (auto& it : items) {
        const Object& o = (it.*collider)->object();
        keyed.push_back({primary(it), o.WorldZ(), TreeKey(o), it});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.z != b.z) return a.z < b.z;
        return b.tree < a.tree;
    });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].item);
}

}  // namespace

std::vector<const render::Camera*> CamerasTopFirst(const Object& root) {
    std::vector<render::Camera*> all;
    root.GetAllInChildren(all);
    std::vector<const render::Camera*> out;
    // Reverse tree order first, so that among equal depths the later camera (drawn last) comes first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->activeAndEnabled()) out.push_back(*it);
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->depth > b->depth; });
    return out;
}

void Physics2D::Add(Collider2D& c) {
    c.slot_ = colliders_.size();
    colliders_.push_back(&c);
}

void Physics2D::Remove(Collider2D& c) {
    if (c.slot_ >= colliders_.size() || colliders_[c.slot_] != &c) return;
    colliders_[c.slot_] = colliders_.back();
    colliders_[c.slot_]->slot_ = c.slot_;
    colliders_.pop_back();
}

std::vector<Collider2D*> Physics2D::OverlapPoint(glm::vec2 world) const {
    struct Hit {
        Collider2D* c;
    };
    std::vector<Hit> hits;
    for (Collider2D* c : colliders_)
        if ((queriesHitTriggers || !c->isTrigger) && c->OverlapPoint(world)) hits.push_back({c});
    SortHits(hits, &Hit::c, [](const Hit&) { return 0.0f; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.c);
    return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance) const {
    std::vector<RaycastHit2D> hits;
    float len = glm::length(direction);
    if (!(len > 0)) return hits;
    glm::vec2 unit = direction / len;
    for (Collider2D* c : colliders_) {
        if (!queriesHitTriggers && c->isTrigger) continue;
        if (auto t = c->Raycast(origin, unit, distance)) hits.push_back({c, origin + unit * *t, *t});
    }
    SortHits(hits, &RaycastHit2D::collider, [](const RaycastHit2D& h) { return h.distance; });
    return hits;
}

std::optional<RaycastHit2D> Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance) const {
    auto all = RaycastAll(origin, direction, distance);
    if (all.empty()) return std::nullopt;
    return all.front();
}

void RegisterTypes(TypeRegistry& types) {
    types.Register<BoxCollider2D>("BoxCollider2D");
    types.Register<CircleCollider2D>("CircleCollider2D");
    types.Register<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine::physics
