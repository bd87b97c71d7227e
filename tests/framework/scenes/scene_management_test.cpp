/*
 * Enters scenes through SceneManagementSystem and checks in which frame their entries are loaded,
 * placed, kept, destroyed and released. The fixture builds template entries and scenes; a
 * frame-driven test binds them and steps the runtime before it asks for a scene, then reads each
 * stage from the messages heard. Unless the instantiation lock is set, the objects of a loaded
 * scene appear one frame after SceneLoaded, and SceneInstantiated follows one frame after that.
 * The last test uses no frames and calls a scene's Instantiate and Destroy directly.
 */
#include "framework/scenes/scene_management_system.h"

#include <gtest/gtest.h>

#include "../assets/addressables_fixture.h"
#include "engine/content/templates.h"
#include "engine/content/yaml_reader.h"
#include "framework/framework_components_init.h"
#include "framework/init/init_dispatcher.h"

namespace framework::testing {
namespace {

class Scenes : public AddressablesTest {
protected:
    // The members below are initialised before this body runs, so the library and both roots exist
    // when their addresses are handed over.
    Scenes() {
        AddressableAsset_Template::SetLibrary(runtime, &library);
        AddressableAsset_Template::SetRoots(runtime, &gameRoot, &uiRoot);
    }

    /// A template entry whose asset is an object named `name` + "Object".
    std::shared_ptr<AddressableAsset_Template> Template(const std::string& name, TemplateRootType root, int order = 0,
                                                        bool forceReset = false, bool persistent = false) {
        // One name serves as the entry's name, the asset's address and the key in loads, which
        // ties the entry to the asset its load returns.
        auto t = Entry<AddressableAsset_Template>(name, persistent);
        t->rootType = root;
        t->sortingOrder = order;
        t->forceReset = forceReset;
        auto asset = std::make_shared<TemplateAsset>();
        asset->address = name;
        asset->expanded = engine::content::ParseYaml("name: " + name + "Object\nat: [1, 2]\n", name + ".yaml");
        loads.results[name] = AnyObject(asset);
        loads.autoFinish.insert(name);
        return t;
    }
    std::shared_ptr<SceneInfo> Scene(const std::string& name, std::vector<std::shared_ptr<AddressableAsset>> entries) {
        auto s = Group<SceneInfo>(name, std::move(entries));
        for (const auto& e : s->childAssets) loads.autoFinish.insert(e->name());
        return s;
    }

    /// Steps until a message of `type` from `sender` is heard (at most 30 frames); its frame.
    std::uint64_t StepUntil(EventType type, const std::string& sender) {
        // The current frame is searched before stepping, so a message already heard in it is found
        // without moving on. Comparing frames keeps an older message of the same type and sender
        // from ending the wait early.
        for (int i = 0; i < 30; ++i) {
            for (const Heard& h : heard)
                if (h.type == type && h.sender == sender && h.frame == frame()) return frame();
            Step();
        }
        // This failure does not end the test: the caller carries on with 0 as the frame.
        ADD_FAILURE() << "never heard " << NameOf(type) << " from " << sender;
        return 0;
    }
    bool Enter(const std::string& name) { return SceneManagementSystem::EnterScene(runtime, name); }
    SceneManagementState& state() { return SceneManagementSystem::Of(runtime); }

    // These three are built from the base fixture's runtime, which is constructed before them.
    engine::content::TemplateLibrary library{".", runtime.types(), &runtime};
    engine::Object& gameRoot = runtime.root().CreateChild("GameRoot");
    engine::Object& uiRoot = runtime.root().CreateChild("UiRoot");
};

// The parameter is the forceReset flag of the entry both scenes share: with false the same object
// is carried over, with true a new one replaces it.
class SceneChange : public Scenes, public ::testing::WithParamInterface<bool> {};

// A to B, with a template entry in both: the road's frames, what is kept, what is destroyed and released.
TEST_P(SceneChange, EntersInstantiatesAndReleasesThePreviousScene) {
    const bool forceReset = GetParam();
    auto hud = Template("Hud", TemplateRootType::Ui, 0, forceReset);
    auto forest = Template("Forest", TemplateRootType::Sprite);
    auto cave = Template("Cave", TemplateRootType::Sprite);
    auto a = Scene("A", {hud, forest});
    auto b = Scene("B", {cave, hud});
    Bind({hud, forest, cave, a, b});
    Step();

    ASSERT_TRUE(Enter("A"));
    EXPECT_EQ(state().currentScene, a);
    ASSERT_EQ(messages.back().type, EventType::StartEnterScene);
    // False because A still has to be loaded; a scene that was loaded ahead is announced with
    // true.
    EXPECT_FALSE(messages.back().passingBool);
    const std::uint64_t loaded = StepUntil(EventType::SceneLoaded, "A");
    EXPECT_EQ(StateOf(*a), SceneState::Instantiated);  // at once, though nothing is placed yet
    EXPECT_EQ(hud->instance(), nullptr);
    Step();
    ASSERT_NE(hud->instance(), nullptr);
    EXPECT_EQ(hud->instance()->parent(), &uiRoot);
    EXPECT_EQ(hud->instance()->local().position, glm::vec2(1, 2));
    EXPECT_EQ(forest->instance()->parent(), &gameRoot);
    EXPECT_EQ(StepUntil(EventType::SceneInstantiated, "A"), loaded + 2);

    engine::Object* hudBefore = hud->instance();
    uiRoot.CreateChild("Other");  // so that moving to the top shows
    ASSERT_TRUE(Enter("B"));
    const std::uint64_t bLoaded = StepUntil(EventType::SceneLoaded, "B");
    // The old scene stays in place while the new one loads. Its forest goes only in the next step,
    // the same one that places the cave.
    EXPECT_NE(forest->instance(), nullptr);
    Step();
    EXPECT_EQ(Count(EventType::SceneReleased, "A"), 1);
    EXPECT_EQ(forest->instance(), nullptr);
    ASSERT_NE(cave->instance(), nullptr);
    ASSERT_NE(hud->instance(), nullptr);
    EXPECT_EQ(hud->instance() == hudBefore, !forceReset);
    // The Ui root held the hud and then Other, so a kept hud moves from index 0 to index 1, which
    // is the child count of 2 less one.
    EXPECT_EQ(hud->instance()->siblingIndex(), static_cast<int>(uiRoot.childCount()) - 1);
    EXPECT_EQ(StepUntil(EventType::SceneInstantiated, "B"), bLoaded + 2);

    // Leaves time for A's release to finish: the forest, used by A alone, must end up unloaded,
    // and no second SceneReleased may be sent.
    Step(4);
    EXPECT_EQ(StateOf(*a), SceneState::Unloaded);
    EXPECT_EQ(Load(*forest), LoadState::Unloaded);
    EXPECT_EQ(Load(*hud), LoadState::Loaded);  // B still wants it
    EXPECT_FALSE(HasReleaseRequest(*a));
    EXPECT_EQ(Count(EventType::SceneReleased, "A"), 1);
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(ForceReset, SceneChange, ::testing::Bool());

TEST_F(Scenes, RelatedScenesLoadAheadAndAreEnteredWithoutLoading) {
    auto home = Template("HomePanel", TemplateRootType::Ui);
    auto level = Template("LevelPicture", TemplateRootType::Sprite);
    auto a = Scene("Home", {home});
    auto r = Scene("Level", {level});
    // The link goes one way. Level does not name Home, so Home is not marked as related once Level
    // is current.
    a->relatedScenes = {r};
    Bind({home, level, a, r});
    Step();
    Enter("Home");
    StepUntil(EventType::SceneInstantiated, "Home");
    Step(4);
    EXPECT_EQ(StateOf(*r), SceneState::Loaded);
    EXPECT_EQ(Load(*level), LoadState::Loaded);
    EXPECT_EQ(level->instance(), nullptr);
    EXPECT_TRUE(world().Get<SceneDataCpn>(r->entity()).isCurrentRelatedScene);

    // Loads started so far. The number must not change on entering Level, because its asset is
    // already in memory.
    const std::size_t started = loads.started.size();
    Enter("Level");
    EXPECT_TRUE(messages.back().passingBool);
    const std::uint64_t entered = frame();
    // Even with nothing left to load, SceneLoaded comes in the next frame and not from within the
    // Enter call.
    EXPECT_EQ(StepUntil(EventType::SceneLoaded, "Level"), entered + 1);
    StepUntil(EventType::SceneInstantiated, "Level");
    EXPECT_NE(level->instance(), nullptr);
    EXPECT_EQ(home->instance(), nullptr);
    EXPECT_EQ(loads.started.size(), started);
    EXPECT_TRUE(world().Get<SceneDataCpn>(r->entity()).isCurrentScene);
    EXPECT_FALSE(world().Get<SceneDataCpn>(a->entity()).isCurrentRelatedScene);
}

TEST_F(Scenes, TheLockDropsRequestsAndHoldsInstantiation) {
    auto panel = Template("Panel", TemplateRootType::Ui);
    auto a = Scene("A", {panel});
    Bind({panel, a});
    Step();

    state().SceneInstantiateLock = true;
    EXPECT_TRUE(Enter("A"));  // known, so true, but dropped
    EXPECT_EQ(state().currentScene, nullptr);
    EXPECT_TRUE(heard.empty());

    state().SceneInstantiateLock = false;
    // The request made under the lock was dropped, so A is asked for again.
    Enter("A");
    StepUntil(EventType::SceneLoaded, "A");
    // Set in the frame of SceneLoaded, before the step that would place the panel, so the lock
    // holds back a scene that has already loaded.
    state().SceneInstantiateLock = true;
    Step(5);
    EXPECT_EQ(panel->instance(), nullptr);
    EXPECT_EQ(Count(EventType::SceneInstantiated, "A"), 0);
    state().SceneInstantiateLock = false;
    // Placement picks up where it was held: the panel appears in cleared + 1 and the message in
    // cleared + 2, the same spacing as after SceneLoaded in an entry without the lock.
    const std::uint64_t cleared = frame();
    Step();
    EXPECT_NE(panel->instance(), nullptr);
    EXPECT_EQ(StepUntil(EventType::SceneInstantiated, "A"), cleared + 2);
}

TEST_F(Scenes, RefusedEntries) {
    auto a = Scene("A", {});
    // Left out of Bind below, for the last case.
    auto unbound = Scene("Unbound", {});
    Bind({a});
    Step();
    Enter("A");
    Step(8);
    // Drops the errors and messages left from entering A, so that the cases see only their own.
    engine::log::TakeErrors();
    heard.clear();

    struct Case {
        const char* what;
        std::function<bool()> enter;  // returns what the by-name form returns (true for the other form)
        bool result;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"the current scene by name", [&] { return Enter("A"); }, false, {}},
        {"the current scene by definition",
         [&] { return SceneManagementSystem::EnterScene(runtime, a), true; },
         true,
         {}},
        {"an unknown name", [&] { return Enter("Nowhere"); }, false, {"进入场景失败\n未找到场景：Nowhere"}},
        {"an unbound definition",
         [&] { return SceneManagementSystem::EnterScene(runtime, unbound), true; },
         true,
         {"进入场景失败\n场景未绑定：Unbound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.enter(), c.result);
        EXPECT_EQ(engine::log::TakeErrors(), c.errors);
        EXPECT_EQ(state().currentScene, a);
        // A refused request must not take effect some frames later either.
        Step(3);
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(Scenes, APersistentTemplateIsPlacedAtLoadAndAgainInItsScene) {
    RegisterInitComponents(runtime.types());
    // The Scenes constructor does not set up the dispatcher, and the SceneObjectInit counts below
    // depend on it.
    InitDispatcher::CheckInstance(runtime);
    auto overlay = Template("Overlay", TemplateRootType::Ui, 0, false, true);
    // A panel that starts hidden is still initialised, in both instances.
    loads.results["Overlay"].As<TemplateAsset>()->expanded = engine::content::ParseYaml(
        "name: OverlayObject\nchildren:\n  - name: Panel\n    active: false\n    SceneObjectStateEventSender: {}\n",
        "Overlay.yaml");
    auto a = Scene("A", {overlay});
    // The asset's YAML has to be replaced before this point, since a persistent entry loads
    // without any scene being entered.
    Bind({overlay, a});
    Step(3);
    ASSERT_EQ(Load(*overlay), LoadState::Loaded);
    engine::Object* top = runtime.root().Child("OverlayObject");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(overlay->instance(), nullptr);  // not kept: it lives for the run
    EXPECT_EQ(Count(EventType::SceneObjectInit, "Panel"), 1);
    // Entering A places a second object under the Ui root and leaves the first under the runtime
    // root. Each has its own Panel, so the count of SceneObjectInit goes from 1 to 2.
    Enter("A");
    StepUntil(EventType::SceneInstantiated, "A");
    ASSERT_NE(overlay->instance(), nullptr);
    EXPECT_EQ(overlay->instance()->parent(), &uiRoot);
    EXPECT_EQ(runtime.root().Child("OverlayObject"), top);
    EXPECT_EQ(Count(EventType::SceneObjectInit, "Panel"), 2);
}

// Recording entries, to see the order of a scene's calls.
class Recorder : public AddressableAsset {
public:
    Recorder(std::string name, int order, std::vector<std::string>& log)
        : AddressableAsset(name), order_(order), log_(log) {}
    int InstantiateOrder() const override { return order_; }
    void OnLoadToScene() override { log_.push_back("+" + name()); }
    void OnDestroyFromScene() override { log_.push_back("-" + name()); }

private:
    int order_;
    std::vector<std::string>& log_;
};

TEST_F(Scenes, InstantiationFollowsTheOrderAndSkipsFailingEntries) {
    std::vector<std::string> calls;
    auto bad = std::make_shared<AddressableAsset_Template>("BadRoot");
    // A value that is neither Ui nor Sprite, so placing this entry fails.
    bad->rootType = static_cast<TemplateRootType>(7);
    bad->sortingOrder = 1;
    auto noRoot = Template("NoRoot", TemplateRootType::Sprite, 1);
    // Takes the game root away, which leaves NoRoot, a Sprite template, without a parent to be
    // placed under.
    AddressableAsset_Template::SetRoots(runtime, nullptr, &uiRoot);
    auto scene =
        Scene("S", {std::make_shared<Recorder>("w", 2, calls), std::make_shared<Recorder>("x", 1, calls), bad,
                    std::make_shared<Recorder>("y", 1, calls), noRoot, std::make_shared<Recorder>("z", 0, calls)});
    Bind({bad, noRoot, scene});
    scene->Instantiate();
    scene->Destroy();
    // Placing goes by rising order: z (0), x and y (1), w (2). Destroying goes by falling order,
    // yet entries of equal order keep their listed sequence both times, so x still comes before y
    // and the second half is not a plain reversal of the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"+z", "+x", "+y", "+w", "-w", "-x", "-y", "-z"}));
    const auto errors = engine::log::TakeErrors();
    // Each failing entry logs its name and then the reason, which makes two lines each for BadRoot
    // and NoRoot; Destroy adds none.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "BadRoot");
    EXPECT_NE(errors[1].find("neither Ui nor Sprite"), std::string::npos) << errors[1];
    EXPECT_EQ(errors[2], "NoRoot");
}

}  // namespace
}  // namespace framework::testing
