/*
 * Checks 2D collider shapes and the world queries over them. Each test builds objects in a fresh
 * Runtime, adds colliders, and probes either a collider directly or the Physics2D slot that
 * gathers them. No test steps the runtime, so queries have to see transforms, sizes and active
 * flags as they were last set.
 */
#include "engine/physics/collider_2d.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

class Physics2DTest : public ::testing::Test {
protected:
    Runtime rt{Runtime::Options{}};
    // Refers into rt, so it must stay declared after it: members are initialised in the order of
    // declaration.
    Physics2D& world = rt.Slot<Physics2D>();

    // Position and z are local to the parent, or to the root when no parent is given.
    Object& Put(const std::string& name, glm::vec2 at, float z = 0, Object* parent = nullptr) {
        Object& o = (parent ? *parent : rt.root()).CreateChild(name);
        o.SetLocalPosition(at);
        o.SetZ(z);
        return o;
    }
    // Keeps the order in which the query returned its hits, so tests can check sorting as well as
    // membership.
    std::vector<std::string> NamesAt(glm::vec2 p) {
        std::vector<std::string> out;
        for (Collider2D* c : world.OverlapPoint(p)) out.push_back(c->name());
        return out;
    }
};

// A 2x1 box (offset 0.5, 0 locally) on an object at (10, 0) under a transform; probes in world units.
TEST_F(Physics2DTest, BoxFollowsWorldTransform) {
    struct Case {
        const char* what;
        float rotation;
        glm::vec3 scale;
        glm::vec2 probe;
        bool hit;
    };
    // Unrotated, the box covers x 9.5 to 11.5 and y -0.5 to 0.5. Turned by 90 it covers y -0.5 to
    // 1.5, and mirrored it covers x 8.5 to 10.5. The last case fixes the order of the two:
    // mirroring first gives local x -1.5 to 0.5, which the turn makes y -1.5 to 0.5, so -1.4 hits;
    // turning first would miss.
    const Case cases[] = {
        {"plain: inside the offset box", 0, {1, 1, 1}, {11.4f, 0.4f}, true},
        {"plain: left of the offset box", 0, {1, 1, 1}, {9.4f, 0}, false},
        {"rotated 90: long side now vertical", 90, {1, 1, 1}, {10, 1.4f}, true},
        {"rotated 90: old long side misses", 90, {1, 1, 1}, {11.4f, 0}, false},
        {"negative x scale mirrors the offset", 0, {-1, 1, 1}, {8.6f, 0}, true},
        {"negative x scale: original side misses", 0, {-1, 1, 1}, {11.4f, 0}, false},
        {"non-uniform scale stretches y", 0, {1, 3, 1}, {10.5f, 1.4f}, true},
        {"non-uniform scale keeps x", 0, {1, 3, 1}, {11.6f, 0}, false},
        {"zero z scale hits nothing", 0, {1, 1, 0}, {10.5f, 0}, false},
        {"zero x scale hits nothing", 0, {0, 1, 1}, {10, 0}, false},
        {"rotated and mirrored", 90, {-1, 1, 1}, {10, -1.4f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& holder = Put("holder", {10, 0});
        holder.SetRotation(c.rotation);
        holder.SetScale(c.scale);
        auto& box = holder.CreateChild("box").Add<BoxCollider2D>();
        box.size = {2, 1};
        box.offset = {0.5f, 0};
        EXPECT_EQ(box.OverlapPoint(c.probe), c.hit);
        EXPECT_EQ(world.OverlapPoint(c.probe).size(), c.hit ? 1u : 0u);
        // Every case uses the same spot, so a holder left behind would add hits to the next case's
        // count. Destroying it must also unregister the box on its child, which the check after
        // the loop confirms.
        holder.Destroy();
    }
    EXPECT_TRUE(world.colliders().empty());
}

TEST_F(Physics2DTest, CircleAndPolygonShapes) {
    auto& circle = Put("circle", {0, 0}).Add<CircleCollider2D>();
    circle.radius = 1;
    circle.object().SetScale({2, 1, 1});  // an ellipse 4 wide, 2 tall
    EXPECT_TRUE(circle.OverlapPoint({1.9f, 0}));
    EXPECT_FALSE(circle.OverlapPoint({0, 1.1f}));

    // A concave "L" with the notch at the top right, mirrored in y.
    auto& poly = Put("poly", {10, 0}).Add<PolygonCollider2D>();
    // Points are local. The probe (11.5, -1.5) maps back to (1.5, 1.5), inside the bounding box
    // but outside the outline, so a test against the bounds alone would wrongly hit.
    poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    poly.object().SetScale({1, -1, 1});
    EXPECT_TRUE(poly.OverlapPoint({10.5f, -1.5f}));
    EXPECT_FALSE(poly.OverlapPoint({11.5f, -1.5f}));  // the notch
    EXPECT_FALSE(poly.OverlapPoint({10.5f, 1.5f}));   // where it was before the mirror
}

TEST_F(Physics2DTest, OverlapPointIsNearestFirstThenDrawnLastFirst) {
    Object& group = Put("group", {0, 0}, 2);
    // The first tuple sets the element type for the whole list; without the cast its last member
    // would be nullptr_t and &group would not fit.
    for (auto [name, z, parent] : {std::tuple{"far", 5.0f, (Object*)nullptr},
                                   {"near", -1.0f, nullptr},
                                   {"first", 0.0f, nullptr},
                                   {"second", 0.0f, nullptr},
                                   {"inGroup", -2.0f, &group}}) {
        auto& b = Put(name, {0, 0}, z, parent).Add<BoxCollider2D>();
        b.size = {1, 1};
    }
    // inGroup sits at world z 0 (2 - 2) like first and second; at equal z the later in the tree is on top.
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"near", "second", "first", "inGroup", "far"}));
    rt.root().Find("near")->SetActive(false);
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"second", "first", "inGroup", "far"}));
    // Triggers are hit until this is turned off for the whole world; after that only "first",
    // marked as a trigger below, drops out.
    world.queriesHitTriggers = false;
    rt.root().Find("first")->Get<BoxCollider2D>()->isTrigger = true;
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"second", "inGroup", "far"}));
}

TEST_F(Physics2DTest, RaycastFindsTheClosestAlongTheRay) {
    // The box size is left at its default of 1 by 1, and the distances expected below depend on
    // that.
    auto& a = Put("a", {5, 0}).Add<BoxCollider2D>();  // faces at x 4.5
    auto& b = Put("b", {3, 0}).Add<CircleCollider2D>();
    b.radius = 0.5f;  // enters at x 2.5
    auto& c = Put("c", {8, 0}).Add<BoxCollider2D>();
    c.object().SetRotation(45);  // corner at x 8 - 0.707

    // The direction has length 2 on purpose: distance is still in world units, 2.5 and not 1.25,
    // so the length of the direction must not scale it.
    auto hit = world.Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &b);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);

    // Hits come sorted by distance: b, a, c, although a was created first.
    auto all = world.RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].collider, &a);
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-4f);
    EXPECT_EQ(all[2].collider, &c);
    EXPECT_NEAR(all[2].distance, 8 - std::sqrt(0.5f), 1e-4f);

    EXPECT_EQ(world.RaycastAll({0, 0}, {1, 0}, 4).size(), 1u);  // too short to reach a
    EXPECT_FALSE(world.Raycast({0, 0}, {-1, 0}));               // behind the origin
    // The ray starts within a, which spans y -0.5 to 0.5, so the hit is at distance 0 and not at
    // the face where the ray leaves.
    auto inside = world.Raycast({5, 0.2f}, {0, 1});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider, &a);
    EXPECT_EQ(inside->distance, 0);
}

TEST_F(Physics2DTest, CollidersAreHitThroughTheCamera) {
    Object& cam = Put("camera", {10, 0});
    cam.Add<render::Camera>();  // 6.4 units tall on 1280 px: 100 px a unit
    auto& box = Put("box", {11, 1}).Add<BoxCollider2D>();
    glm::vec2 screen = rt.screen();
    // The camera's (10, 0) falls on the screen centre, (360, 640). The box is one unit right and
    // one up, so 100 px is added to x and taken from y, as screen y grows downwards.
    EXPECT_TRUE(box.HitsScreenPoint({460, 540}, screen));
    EXPECT_FALSE(box.HitsScreenPoint({360, 640}, screen));
    EXPECT_FALSE(box.isInterface());
}

}  // namespace
}  // namespace engine::physics
