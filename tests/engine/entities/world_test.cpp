#include "engine/entities/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/entities/command_buffer.h"

namespace engine::ecs {
namespace {

struct Position {
    float x = 0, y = 0;
};
struct Speed {
    float v = 0;
};
struct Tag {};

TEST(EcsWorld, DestroyedHandlesStayDeadAfterTheSlotIsReused) {
    World world;
    Entity a = world.Create();
    world.Add(a, Speed{1});
    world.Destroy(a);
    Entity b = world.Create();
    EXPECT_EQ(a.index, b.index);   // the slot is reused...
    EXPECT_FALSE(world.Alive(a));  // ...but the old handle never comes back
    EXPECT_TRUE(world.Alive(b));
    EXPECT_FALSE(world.Has<Speed>(b)) << "components of the old entity leaked into the new one";
    EXPECT_FALSE(world.Has<Speed>(a));
    EXPECT_EQ(world.TryGet<Speed>(a), nullptr);
    EXPECT_THROW(world.Add(a, Speed{2}), UsageError);
    world.Destroy(a);  // harmless
    EXPECT_TRUE(world.Alive(b));
    EXPECT_EQ(world.live(), 1u);
    EXPECT_FALSE(world.Alive(Entity::Null()));
}

TEST(EcsWorld, ComponentsAddGetSetRemove) {
    World world;
    Entity e = world.Create();
    world.Add(e, Position{1, 2});
    EXPECT_THROW(world.Add(e, Position{}), UsageError);
    world.Get<Position>(e).x = 5;
    EXPECT_EQ(world.Get<Position>(e).x, 5);
    world.Set(e, Position{7, 8});
    world.Set(e, Speed{3});
    EXPECT_EQ(world.Get<Position>(e).y, 8);
    EXPECT_EQ(world.Get<Speed>(e).v, 3);
    EXPECT_TRUE(world.Remove<Speed>(e));
    EXPECT_FALSE(world.Remove<Speed>(e));
    EXPECT_FALSE(world.Has<Speed>(e));
    try {
        world.Get<Speed>(e);
        FAIL() << "Get of a missing component must throw";
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find("engine::ecs::(anonymous namespace)::Speed"), std::string::npos)
            << error.what();
    }
}

TEST(EcsWorld, RemovingFromTheMiddleKeepsEveryOtherValueWithItsEntity) {
    World world;
    std::vector<Entity> es;
    for (int i = 0; i < 6; ++i) {
        es.push_back(world.Create());
        world.Add(es.back(), Speed{float(i)});
    }
    world.Remove<Speed>(es[1]);
    world.Destroy(es[3]);
    world.Remove<Speed>(es[0]);
    for (int i : {2, 4, 5}) EXPECT_EQ(world.Get<Speed>(es[i]).v, float(i));
    EXPECT_EQ(world.Count<Speed>(), 3u);
}

TEST(EcsWorld, EachVisitsExactlyTheEntitiesWithAllTypes) {
    World world;
    std::vector<Entity> both;
    for (int i = 0; i < 10; ++i) {
        Entity e = world.Create();
        if (i % 2 == 0) world.Add(e, Position{float(i), 0});
        if (i % 3 == 0) world.Add(e, Speed{float(i)});
        if (i % 6 == 0) both.push_back(e);
    }
    std::vector<Entity> seen;
    world.Each<Position, const Speed>([&](Entity e, Position& p, const Speed& s) {
        EXPECT_EQ(p.x, s.v);
        p.y = 1;
        seen.push_back(e);
    });
    std::sort(seen.begin(), seen.end(), [](Entity a, Entity b) { return a.index < b.index; });
    EXPECT_EQ(seen, both);
    int marked = 0;
    std::as_const(world).Each<Position>([&](Entity, const Position& p) { marked += p.y == 1; });
    EXPECT_EQ(marked, 2);
    world.Each<Tag>([&](Entity, Tag&) { FAIL() << "no entity has a Tag"; });
}

TEST(EcsWorld, StructuralChangesInsideEachAreRefusedAndDeferredInstead) {
    World world;
    for (int i = 0; i < 4; ++i) world.Add(world.Create(), Speed{float(i)});
    CommandBuffer commands;
    int visits = 0;
    world.Each<Speed>([&](Entity e, Speed& s) {
        ++visits;
        EXPECT_THROW(world.Destroy(e), UsageError);
        EXPECT_THROW(world.Create(), UsageError);
        EXPECT_THROW(world.Add(e, Position{}), UsageError);
        EXPECT_THROW(world.Remove<Speed>(e), UsageError);
        s.v += 10;  // values may change
        if (s.v >= 12) commands.Destroy(e);
    });
    EXPECT_EQ(visits, 4);
    commands.Playback(world);
    EXPECT_EQ(world.live(), 2u);
    world.Create();  // allowed again once the walk is over
}

TEST(EcsWorld, BuffersGrowPerEntityAndNamesFindEntities) {
    World world;
    Entity a = world.Create("apple");
    Entity b = world.Create("pear");
    world.Buffer<int>(a).push_back(1);
    world.Buffer<int>(a).push_back(2);
    world.Buffer<int>(b).push_back(9);
    EXPECT_EQ(std::as_const(world).Buffer<int>(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(world.Buffer<int>(b), (std::vector<int>{9}));
    EXPECT_THROW(std::as_const(world).Buffer<float>(a), UsageError);
    EXPECT_EQ(world.Find("pear"), b);
    EXPECT_EQ(world.Find("plum"), Entity::Null());
    world.Destroy(b);
    EXPECT_EQ(world.Find("pear"), Entity::Null());
}

TEST(EcsCommandBuffer, PlaysBackInOrderAndResolvesDeferredEntities) {
    World world;
    Entity old = world.Create();
    world.Add(old, Speed{1});
    CommandBuffer commands;
    Entity made = commands.Create();
    EXPECT_TRUE(made.deferred());
    commands.Add(made, Name{"made"});
    commands.Add(made, Speed{2});
    commands.Set(made, Speed{3});  // replaces the value added just before
    commands.Append(made, 7);
    commands.Append(made, 8);
    commands.Remove<Speed>(old);
    commands.Destroy(old);
    commands.Set(old, Speed{4});  // its target is dead by then: skipped
    EXPECT_EQ(world.live(), 1u);  // nothing happens before playback
    commands.Playback(world);
    EXPECT_TRUE(commands.empty());
    Entity e = world.Find("made");
    ASSERT_TRUE(world.Alive(e));
    EXPECT_EQ(world.Get<Speed>(e).v, 3);
    EXPECT_EQ(world.Buffer<int>(e), (std::vector<int>{7, 8}));
    EXPECT_FALSE(world.Alive(old));
    EXPECT_EQ(world.live(), 1u);
    EXPECT_THROW(commands.Add(Entity::Null(), Speed{}), UsageError);
}

TEST(EcsCommandBuffer, MergeKeepsEachBuffersDeferredEntitiesApart) {
    World world;
    CommandBuffer first, second;
    first.Add(first.Create(), Name{"a"});
    Entity b = second.Create();
    second.Add(b, Name{"b"});
    second.Append(b, 1);
    first.Merge(std::move(second));
    EXPECT_TRUE(second.empty());
    first.Playback(world);
    ASSERT_TRUE(world.Alive(world.Find("a")));
    ASSERT_TRUE(world.Alive(world.Find("b")));
    EXPECT_FALSE(world.Has<DynamicBuffer<int>>(world.Find("a")));
    EXPECT_EQ(world.Buffer<int>(world.Find("b")), std::vector<int>{1});
}

}  // namespace
}  // namespace engine::ecs
