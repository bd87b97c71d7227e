/*
 * Checks how scene objects are mirrored as entities, how timers count and fire, and how followers
 * take on the world position of a named source. Component set-up takes effect in the next Frame(),
 * because initialisation runs in that frame's updates; tests therefore configure first, step, and
 * then read the entity or position. The timer rule and its random generator are tested as plain
 * functions first, then through a stepped runtime, where firings arrive as TimerFinish messages.
 * The link tests share a fixture that builds sources and followers under the world object.
 */
#include <gtest/gtest.h>

#include "engine/entities/world.h"
#include "framework/entities/scene_object_entity_holder.h"
#include "framework/entities/timer_entity.h"
#include "framework/entities/transform_world_position_linker.h"
#include "framework/scene_fixture.h"

namespace framework {
namespace {

using Entities = testing::SceneFixture;

TEST_F(Entities, HolderRegistersANamedEntityAndDropsItWithTheObject) {
    // Initialisation strips the "(Clone)" suffix from the object's name, and the entity takes the
    // short form, so Find must be given "well".
    engine::Object& o = world().CreateChild("well(Clone)");
    o.SetLocalPosition({2, 3});
    o.SetZ(0.5f);
    o.SetScale({2, 2, 1});
    auto& holder = o.Add<SceneObjectEntityHolder>();  // brings its Initiator
    holder.CopyTranslation = true;
    holder.CopyScale = true;
    Frame();
    engine::ecs::World& w = runtime.world();
    engine::ecs::Entity e = holder.entity();
    ASSERT_TRUE(w.Alive(e));
    EXPECT_EQ(o.name(), "well");
    EXPECT_EQ(w.Get<engine::ecs::Name>(e).value, "well");
    EXPECT_EQ(w.Find("well"), e);
    EXPECT_EQ(w.Get<SceneObjectCpn>(e).object.get(), &o);
    EXPECT_EQ(w.Get<TranslationCpn>(e).value, glm::vec3(2, 3, 0.5f));
    EXPECT_EQ(w.Get<ScaleCpn>(e).value, glm::vec3(2, 2, 1));
    EXPECT_EQ(SceneObjectEntityHolder::EntityOf(runtime, o), e);
    EXPECT_EQ(SceneObjectEntityHolder::ObjectOf(runtime, e), &o);

    // A second registration of the same object fails and leaves the first as it was.
    EXPECT_THROW(holder.Init(), engine::UsageError);
    EXPECT_EQ(SceneObjectEntityHolder::RegistryOf(runtime).SceneObjectEntityDic.size(), 1u);
    EXPECT_EQ(w.live(), 1u);

    // Removal happens inside Destroy, with no frame in between. The old handle is kept to show
    // that looking it up afterwards gives null.
    o.Destroy();
    EXPECT_FALSE(w.Alive(e));
    EXPECT_TRUE(SceneObjectEntityHolder::RegistryOf(runtime).SceneObjectEntityDic.empty());
    EXPECT_EQ(SceneObjectEntityHolder::ObjectOf(runtime, e), nullptr);
}

TEST(TimerRandom, XorshiftDrawsTakeTheTopBitsBeforeStepping) {
    // Worked through: 1 ^ (1 << 13) is 8193, the right shift by 17 adds nothing, and 8193 ^ (8193
    // << 5) is 270369.
    EXPECT_EQ(TimerRandom::Step(1), 270369u);
    TimerRandom r{0xFFFFFFFFu};
    // The upper 23 bits are all ones here, which gives the largest possible draw; 1 itself is
    // never reached.
    EXPECT_EQ(r.NextFloat(), 1.0f - 1.0f / (1 << 23));
    EXPECT_EQ(r.state, TimerRandom::Step(0xFFFFFFFFu));
    TimerRandom low{0x1FFu};  // nothing above the low 9 bits
    EXPECT_EQ(low.NextFloat(), 0.0f);
}

TEST(TimerRule, CountsFiresAndCarriesAsTheKindOfTimerSays) {
    struct Case {
        const char* what;
        TimerDataCpn timer;
        int frames;
        std::vector<int> firesAt;  // frame numbers, from 1
        float currentAfter;
    };
    // Each frame adds 0.375, which is exact in binary, so plain equality works. With base 1 the
    // third frame reaches 1.125 and fires; auto-reset keeps 0.125, reaches 1.25 on the sixth
    // frame, fires again and keeps 0.25.
    const Case cases[] = {
        {"auto-reset carries the overshoot", {.durationBase = 1, .autoReset = true}, 6, {3, 6}, 0.25f},
        {"one-shot fires once and stays at zero", {.durationBase = 1}, 9, {3}, 0},
        {"base 0 is off", {.durationBase = 0, .autoReset = true}, 9, {}, 0},
    };
    for (const Case& c : cases) {
        TimerDataCpn t = c.timer;
        TimerRandom rng{12345};
        std::vector<int> fired;
        for (int f = 1; f <= c.frames; ++f) {
            if (StepTimer(t, 0.375f, rng)) fired.push_back(f);
            if (f == 3 && !fired.empty()) {
                EXPECT_EQ(t.currentDuration, c.timer.autoReset ? 0.125f : 0) << c.what;
            }
        }
        EXPECT_EQ(fired, c.firesAt) << c.what;
        EXPECT_EQ(t.currentDuration, c.currentAfter) << c.what;
        // An off timer must not use up a draw, or it would shift the durations drawn later from
        // the same generator.
        if (c.timer.durationBase <= 0) {
            EXPECT_EQ(t.targetDuration, 0) << c.what << ": never drawn";
            EXPECT_EQ(rng.state, 12345u) << c.what;
        }
    }
    // Durations stay between the range's factors of the base.
    TimerRandom rng{99};
    // A fresh timer on each pass forces a new draw, and the zero time step keeps it from counting.
    // Base 4 times 0.5 and 2 gives the bounds; 8 is excluded because a draw stays below 1.
    for (int i = 0; i < 200; ++i) {
        TimerDataCpn t{.durationBase = 4, .durationRange = {0.5f, 2}};
        StepTimer(t, 0, rng);
        EXPECT_GE(t.targetDuration, 2.0f);
        EXPECT_LT(t.targetDuration, 8.0f);
    }
}

TEST_F(Entities, TimerEntitiesPublishTimerFinishFromTheirJobAndReplayBySeed) {
    engine::Object& o = world().CreateChild("clock(Clone)");
    auto& timer = o.Add<TimerEntity>();  // brings the holder and the Initiator
    timer.targetDuration = 1;
    timer.autoReset = true;
    ASSERT_NE(o.Get<SceneObjectEntityHolder>(), nullptr);
    Frame(0.375f);  // initialised in this frame's updates: counting starts next frame
    engine::ecs::Entity e = o.Get<SceneObjectEntityHolder>()->entity();
    ASSERT_TRUE(runtime.world().Has<TimerDataCpn>(e));
    std::vector<std::uint64_t> firedIn;
    // Counting covers frames 2 to 7: 1.125 fires in frame 4 and carries 0.125, then 1.25 fires in
    // frame 7 and leaves 0.25.
    for (int f = 0; f < 6; ++f) {
        Frame(0.375f);
        for (const auto& m : messages)
            if (m.type == EventType::TimerFinish) {
                EXPECT_EQ(m.senderName, "clock");
                EXPECT_EQ(m.senderEntity, e);
                firedIn.push_back(runtime.time().frame);
            }
        messages.clear();
    }
    EXPECT_EQ(firedIn, (std::vector<std::uint64_t>{4, 7}));
    EXPECT_EQ(runtime.world().Get<TimerDataCpn>(e).currentDuration, 0.25f);

    // Drawn durations come from the runtime's seed: the same seed gives the same firings.
    auto run = [](std::uint64_t seed) {
        engine::Runtime rt{engine::Runtime::Options{.seed = seed}};
        // The dispatcher's own object is the other root. It initialises nothing in a scene with
        // fewer than two roots, so without this one the timer would never start.
        rt.root().CreateChild("World");
        // Must come before the timer is added: initiators registered before the dispatcher exists
        // are never initialised.
        InitDispatcher::CheckInstance(rt);
        auto& t = rt.root().Child("World")->CreateChild("t").Add<TimerEntity>();
        t.targetDuration = 1;
        t.durationRange = {0.5f, 3};
        t.autoReset = true;
        std::vector<std::uint64_t> frames;
        rt.broker().Receive<EventMessage>().Subscribe(rt.lifetime(), [&](const EventMessage& m) {
            if (m.type == EventType::TimerFinish) frames.push_back(rt.time().frame);
        });
        for (int f = 0; f < 80; ++f) rt.Step(0.1f);
        return frames;
    };
    auto a = run(7);
    // Keeps the comparison below from passing on two empty lists.
    EXPECT_GE(a.size(), 3u);
    EXPECT_EQ(a, run(7));
}

// ---- position links

struct Links : testing::SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        TransformWorldPositionLinker::init(runtime);
    }
    engine::Object& Source(const std::string& name, glm::vec2 at) {
        engine::Object& o = world().CreateChild(name);
        o.SetLocalPosition(at);
        o.Add<TransformWorldPositionLinker>().isSource = true;
        return o;
    }
    // The parent sits at (100, 100) so that local and world positions differ: to follow a source
    // at (3, 4) the child needs the local position (-97, -96).
    TransformWorldPositionLinker& Follower(const std::string& source) {
        engine::Object& holder = world().CreateChild("holder");
        holder.SetLocalPosition({100, 100});
        auto& f = holder.CreateChild("follower").Add<TransformWorldPositionLinker>();
        f.sourceName = source;
        return f;
    }
};

TEST_F(Links, FollowersLinkWhenTheirSourceRegistersAndFollowIt) {
    auto& early = Follower("star");
    Frame();
    EXPECT_FALSE(early.linked());  // no source yet: waits, nothing logged
    engine::Object& star = Source("star", {3, 4});
    Frame();  // the source registers in this frame's updates and the pass after them links
    EXPECT_TRUE(early.linked());
    EXPECT_EQ(early.object().WorldPosition(), glm::vec2(3, 4));
    star.SetLocalPosition({5, 6});
    // This follower arrives after its source, so its own registration has to bring about a search
    // as well.
    auto& late = Follower("star");
    Frame();
    EXPECT_TRUE(late.linked());
    EXPECT_EQ(early.object().WorldPosition(), glm::vec2(5, 6));
    EXPECT_EQ(late.object().WorldPosition(), glm::vec2(5, 6));
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(Links, TheFirstRegisteredSourceWinsAndALostSourceIsReplacedAtTheNextSearch) {
    engine::Object& first = Source("star", {1, 1});
    Source("star", {2, 2});
    auto& f = Follower("star");
    Frame();
    EXPECT_EQ(f.object().WorldPosition(), glm::vec2(1, 1));

    first.Destroy();
    Frame();
    EXPECT_FALSE(f.linked());  // no search runs until something registers
    engine::Object& made = world().CreateChild("made at run time");
    // Registering a source with another name is enough to start the search, and the follower then
    // takes the remaining "star" at (2, 2).
    TransformWorldPositionLinker::AddLinkSource(runtime, made);
    EXPECT_THROW(TransformWorldPositionLinker::AddLinkSource(runtime, made), engine::UsageError);
    Frame();
    EXPECT_TRUE(f.linked());
    EXPECT_EQ(f.object().WorldPosition(), glm::vec2(2, 2));

    // A run-time source of the follower's name, once destroyed, lets it go too.
    f.sourceName = "spark";
    made.Destroy();
    engine::Object& spark = world().CreateChild("spark");
    spark.SetLocalPosition({7, 7});
    f.object().Destroy();
    auto& g = Follower("spark");
    // The object has no linker component; it is registered directly and found by its object name.
    TransformWorldPositionLinker::AddLinkSource(runtime, spark);
    Frame();
    EXPECT_EQ(g.object().WorldPosition(), glm::vec2(7, 7));
    spark.Destroy();
    Frame();
    EXPECT_FALSE(g.linked());
}

}  // namespace
}  // namespace framework
