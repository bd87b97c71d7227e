#include "framework/init/init_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace framework {
namespace {

/// Writes "<object>.<tag>" into a shared log when initialised; may throw instead.
struct Recorder : engine::Component, IInitHandler {
    std::vector<std::string>* log = nullptr;
    std::string tag = "init";
    bool throws = false;
    void Init() override {
        if (throws) throw std::runtime_error("boom in " + tag);
        log->push_back(name() + "." + tag);
    }
    bool wantsUpdate() const override { return false; }
};

struct InitFixture : ::testing::Test {
    engine::Runtime runtime{engine::Runtime::Options{}};
    std::vector<std::string> log;
    engine::Lifetime passes;

    void SetUp() override {
        engine::log::TakeErrors();
        runtime.root().CreateChild("World");  // a second root object beside the dispatcher
        InitDispatcher::CheckInstance(runtime);
    }

    /// An object carrying an Initiator and a Recorder.
    engine::Object& Initialised(engine::Object& parent, const std::string& name, bool throws = false) {
        engine::Object& o = parent.CreateChild(name);
        o.Add<Initiator>();
        Recorder& r = o.Add<Recorder>();
        r.log = &log;
        r.throws = throws;
        return o;
    }
    engine::Object& world() { return *runtime.root().Child("World"); }

    std::string Frame() {
        runtime.Step(0.1f);
        std::string out;
        for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
        log.clear();
        return out;
    }
};

TEST_F(InitFixture, HandlersRunOnceAtTheNextUpdateAndOneFailureDoesNotStopTheOthers) {
    engine::Object& o = world().CreateChild("door");
    o.Add<Initiator>();
    auto& first = o.Add<Recorder>();
    first.log = &log;
    first.throws = true;
    auto& second = o.Add<Recorder>();
    second.log = &log;
    second.tag = "second";
    EXPECT_TRUE(log.empty());  // never inside creation
    EXPECT_EQ(Frame(), "door.second");
    auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom in init"), std::string::npos);
    EXPECT_EQ(Frame(), "");  // once only
}

TEST_F(InitFixture, PlacedBeforeTheUpdatesRunsThisFrameRegisteredDuringItTheNext) {
    // The scene manager places objects in the Early phase, before the per-frame updates.
    runtime.AddPass(
        engine::Runtime::Phase::Early,
        [&](const engine::FrameTime& t) {
            if (t.frame == 1) Initialised(world(), "early");
        },
        passes);
    // An Init that creates another initialised object: that one waits for the next update.
    struct Spawner : Recorder {
        InitFixture* fixture = nullptr;
        void Init() override {
            Recorder::Init();
            fixture->Initialised(fixture->world(), "child");
        }
    };
    engine::Object& s = world().CreateChild("spawner");
    s.Add<Initiator>();
    auto& spawner = s.Add<Spawner>();
    spawner.log = &log;
    spawner.fixture = this;
    EXPECT_EQ(Frame(), "spawner.init early.init");  // in registration order
    EXPECT_EQ(Frame(), "child.init");
}

TEST(InitDispatcher, OnlyObjectsOfASceneWithTwoOrMoreRootsAreInitialised) {
    for (int roots : {1, 2, 3}) {
        engine::Runtime runtime{engine::Runtime::Options{}};
        InitDispatcher::CheckInstance(runtime);  // the dispatcher's object is the first root
        for (int i = 1; i < roots; ++i) runtime.root().CreateChild("root" + std::to_string(i));
        std::vector<std::string> log;
        engine::Object& item = runtime.root().Child("InitDispatcher")->CreateChild("item");
        item.Add<Initiator>();
        item.Add<Recorder>().log = &log;
        EXPECT_EQ(SceneRootCount(item), static_cast<std::size_t>(roots));
        runtime.Step(0.1f);
        EXPECT_EQ(log.size(), roots >= 2 ? 1u : 0u) << roots << " root objects";
    }
}

TEST_F(InitFixture, TemplatesInNoSceneAreDroppedTheirPlacedInstancesAreInitialised) {
    // A built template is a detached tree: no scene, no hooks.
    auto templ = engine::Object::Make("card");
    templ->Add<Initiator>();
    templ->Add<Recorder>().log = &log;
    InitDispatcher::PostTree(runtime, *templ);  // registered while detached: dropped at the update
    EXPECT_EQ(SceneRootCount(*templ), 0u);
    EXPECT_EQ(Frame(), "");
    world().AddChild(std::move(templ));  // placed: registers on creation in the tree
    EXPECT_EQ(Frame(), "card.init");
}

TEST_F(InitFixture, SubtreesPlacedInactiveAreInitialisedThroughPostTree) {
    auto panel = engine::Object::Make("panel");
    panel->SetActive(false);
    panel->Add<Initiator>();
    panel->Add<Recorder>().log = &log;
    engine::Object& button = panel->CreateChild("button");
    button.Add<Initiator>();
    button.Add<Recorder>().log = &log;
    engine::Object& placed = world().AddChild(std::move(panel));
    EXPECT_EQ(Frame(), "");  // inactive: no OnCreate, so no registration of its own
    InitDispatcher::PostTree(runtime, placed);
    InitDispatcher::PostTree(runtime, placed);  // registering twice changes nothing
    EXPECT_EQ(Frame(), "panel.init button.init");
    placed.SetActive(true);  // OnCreate now; Init has run already
    EXPECT_EQ(Frame(), "");
}

TEST_F(InitFixture, InitiatorsRegisteredBeforeTheDispatcherExistsAreNeverInitialised) {
    engine::Runtime fresh{engine::Runtime::Options{}};
    fresh.root().CreateChild("World");
    engine::Object& first = fresh.root().Child("World")->CreateChild("firstScene");
    first.Add<Initiator>();
    first.Add<Recorder>().log = &log;
    InitDispatcher::CheckInstance(fresh);
    engine::Object& later = fresh.root().Child("World")->CreateChild("later");
    later.Add<Initiator>();
    later.Add<Recorder>().log = &log;
    fresh.Step(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"later.init"});
}

TEST(MainThreadDispatcher, RunsPostedCallbacksInOrderAndSurvivesAFailingOne) {
    engine::log::TakeErrors();
    engine::Runtime runtime{engine::Runtime::Options{}};
    std::vector<int> ran;
    // Posted from another thread before the dispatcher exists.
    auto poster = MainThreadDispatcher::GetPoster(runtime);
    std::thread worker([&] {
        poster.Post([&] { ran.push_back(1); });
        poster.Post([] { throw std::runtime_error("sdk callback broke"); });
        poster.Post([&] {
            ran.push_back(2);
            MainThreadDispatcher::PostTask(runtime, [&] { ran.push_back(3); });  // waits for the next update
        });
    });
    worker.join();
    runtime.Step(0.1f);
    EXPECT_TRUE(ran.empty());
    MainThreadDispatcher::CheckInstance(runtime);
    EXPECT_EQ(&MainThreadDispatcher::Instance(runtime),
              runtime.root().Child("MainThreadDispatcher")->Get<MainThreadDispatcher>());
    runtime.Step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
    runtime.Step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    // Destroying the dispatcher drops what waits; Instance makes a new one on demand.
    MainThreadDispatcher::PostTask(runtime, [&] { ran.push_back(4); });
    runtime.root().Child("MainThreadDispatcher")->Destroy();
    MainThreadDispatcher::Instance(runtime);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace framework
