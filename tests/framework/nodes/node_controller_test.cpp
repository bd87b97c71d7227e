#include "framework/nodes/node_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/scene_object_entity_holder.h"
#include "framework/scenes/scene_info.h"
#include "framework/scenes/scene_management_system.h"
#include "node_fixture.h"

namespace framework::testing {
namespace {

class Nodes : public NodeTest {
protected:
    void Click(const std::string& sender, bool passingBool) {
        EventMessage m;
        m.type = EventType::PointerClick;
        m.senderName = sender;
        m.passingBool = passingBool;
        runtime.broker().Publish(m);
    }
};

// A small puzzle script, all in content: a click on the key with passingBool set opens the door (after a
// second) and puts the lamp out; a watcher that hears the door node finish checks the door and, through its
// callback list, evaluates the leaving node, which locks the scenes and then asks for the street scene.
constexpr const char* kPuzzle = R"(
name: Puzzle
children:
  - name: door
    active: false
  - name: lamp
  - name: OpenDoor
    EventMessageSetupByName: {targetType: PointerClick, targetName: key}
    LastEventBoolCheck: {}
    NodeController: {ExecuteQueueIndex: 1}
    ActivationAction: {StartDelay: 1, ActivateGos: [../door], DeactivateGos: [../lamp]}
  - name: Watch
    EventMessageSetupByName: {targetType: NodeControllerFinish, targetName: OpenDoor}
    ActivationCheck: {ActiveGo: [../door], InactiveGo: [../lamp]}
    NodeController: {ExecuteQueueIndex: 2}
    EventCallbackAction: {callbacks: ["../Leave:NodeController.CheckCompletion"]}
  - name: Leave
    NodeController: {ExecuteQueueIndex: 1}
    SetSceneLockAction: {isLock: true}
    EnterSceneAction: {targetName: Street}
)";

TEST_F(Nodes, AScriptedSceneRunsThroughItsNodesFrameByFrame) {
    SceneManagementSystem::RegisterScene(runtime, std::make_shared<SceneInfo>("Street"));
    engine::Object& puzzle = Place(kPuzzle);
    engine::Object& door = *puzzle.Find("door");
    engine::Object& lamp = *puzzle.Find("lamp");

    Click("key", true);  // before the nodes are initialised: nobody listens yet
    Frame();
    EXPECT_EQ(TakeFinishes(), "");

    Click("keyhole", true);  // another sender
    Click("key", false);     // taken, but the check fails: the incomplete sequence, with no actions
    EXPECT_EQ(TakeFinishes(), "OpenDoor:0 Watch:0");
    EXPECT_FALSE(door.activeSelf());

    Click("key", true);
    for (int i = 0; i < 3; ++i) Frame();  // 0.75 s of the one-second delay
    EXPECT_FALSE(door.activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_EQ(TakeFinishes(), "");
    EXPECT_EQ(handler().Queue(1)->size(), 1u);

    Frame();
    EXPECT_TRUE(door.activeSelf());
    EXPECT_FALSE(lamp.activeSelf());
    // The watcher runs on its own queue inside the door's finish; the leaving node it evaluates waits on
    // queue 1 behind the door's sequence and starts once that ends.
    EXPECT_EQ(TakeFinishes(), "OpenDoor:1 Watch:1 Leave:1");
    EXPECT_TRUE(SceneManagementSystem::Of(runtime).SceneInstantiateLock);
    // Entered under the lock: the request was dropped, and the action did not wait for a scene that never comes.
    EXPECT_EQ(SceneManagementSystem::CurrentScene(runtime), nullptr);
    EXPECT_TRUE(handler().Queue(1)->empty());
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

struct Decision {
    std::vector<bool> checks;
    bool needAll;
    bool invert;
    bool complete;
};

/// "PassFail_All_Invert": the checks' outcomes, then the flags.
std::string NameOf(const ::testing::TestParamInfo<Decision>& info) {
    std::string name = info.param.checks.empty() ? "NoChecks" : "";
    for (bool pass : info.param.checks) name += pass ? "Pass" : "Fail";
    name += info.param.needAll ? "_All" : "_Any";
    if (info.param.invert) name += "_Invert";
    return name;
}

void PrintTo(const Decision& d, std::ostream* os) {
    *os << NameOf({d, 0});
}

class NodeDecisions : public Nodes, public ::testing::WithParamInterface<Decision> {};

TEST_P(NodeDecisions, IsCompleteCombinesTheChecks) {
    const Decision& d = GetParam();
    engine::Object& root =
        Place("name: Root\nchildren:\n  - name: on\n  - name: off\n    active: false\n  - name: Node\n");
    engine::Object& node = *root.Find("Node");
    for (bool pass : d.checks) node.Add<ActivationCheck>().ActiveGo = {*root.Find(pass ? "on" : "off")};
    auto& nc = node.Add<NodeController>();
    nc.NeedAllComplete = d.needAll;
    nc.Invert = d.invert;
    Frame();
    EXPECT_EQ(nc.IsComplete(), d.complete);
    nc.CheckCompletion();
    EXPECT_EQ(TakeFinishes(), d.complete ? "Node:1" : "Node:0");
}

INSTANTIATE_TEST_SUITE_P(
    Table, NodeDecisions,
    ::testing::Values(Decision{{}, false, false, true}, Decision{{}, true, true, false},
                      Decision{{true, false}, true, false, false}, Decision{{true, false}, true, true, true},
                      Decision{{false, false}, false, false, false}, Decision{{false, true}, false, false, true},
                      Decision{{false, true}, false, true, false}, Decision{{true, true}, true, true, false}),
    NameOf);

// Parallel nodes by their flags, an action delayed two seconds, and a child judged when the first part ends.
TEST_F(Nodes, ParallelAndChildNodesRunInsideTheNodesCommand) {
    engine::Object& root = Place(R"(
name: Root
children:
  - name: flag
    active: false
  - name: Never
    NodeController: {}
  - name: OnlyComplete
    NodeController: {}
  - name: Child
    ActivationCheck: {ActiveGo: [../flag]}
    NodeController: {}
  - name: Main
    NodeController:
      ExecuteQueueIndex: 4
      ParallelActingNodes:
        - {Controller: ../Never, ActingOnComplete: false, ActingOnIncomplete: false}
        - {Controller: ../OnlyComplete, ActingOnIncomplete: false}
        - {ActingOnComplete: true}
      CompleteChildNodes: [../Child, ../Child]
    EventCallbackAction: {StartDelay: 2}
)");
    Frame();
    NodeController& main = Node(root, "Main");
    EXPECT_EQ(main.ParallelActingNodes.size(), 2u);  // the entry without a controller is dropped
    EXPECT_EQ(main.CompleteChildNodes.size(), 1u);   // and the repeat of the child

    const double started = runtime.time().time;
    main.CheckCompletion();
    EXPECT_EQ(TakeFinishes(), "OnlyComplete:1");  // parallel with nothing to do: done at once
    Frame();
    root.Find("flag")->SetActive(true);  // the child's check changes while the first part runs
    double finished = -1;
    for (int i = 0; i < 12 && finished < 0; ++i) {
        Frame();
        for (const auto& m : messages)
            if (m.type == EventType::NodeControllerFinish && m.senderName == "Main") finished = runtime.time().time;
        if (finished < 0) {
            EXPECT_EQ(TakeFinishes(), "");
        }
    }
    EXPECT_EQ(TakeFinishes(), "Child:1 Main:1");
    EXPECT_NEAR(finished - started, 2.0, kFrame + 1e-6);

    // The incomplete case: the parallel node that acts only on completion stays out, and no actions run.
    main.Invert = true;
    main.CheckCompletion();
    EXPECT_EQ(TakeFinishes(), "Main:0");
}

// A node with no parts still goes through its queue, under the title "NA-" + its name.
TEST_F(Nodes, EvaluationsGoThroughTheNamedQueue) {
    engine::Object& root =
        Place("name: Root\nchildren:\n  - name: Lonely\n    NodeController: {ExecuteQueueIndex: 7}\n");
    Frame();
    NodeController& node = Node(root, "Lonely");

    handler().Suspend(7);
    node.CheckCompletion();
    EXPECT_EQ(TakeFinishes(), "");
    EXPECT_EQ(handler().Queue(7)->size(), 1u);
    handler().Resume(7);
    EXPECT_EQ(TakeFinishes(), "Lonely:1");
    EXPECT_TRUE(handler().Queue(7)->empty());

    int replaced = 0;
    handler().AddReplacementCommand("NA-Lonely", Command([&replaced](engine::Observer<engine::Unit> down, const auto&) {
                                        ++replaced;
                                        down.completed();
                                    }));
    node.CheckCompletion();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(TakeFinishes(), "");
}

// Evaluating on start reads the set-up's last message (none yet: false), which works only when the check
// is initialised before the node.
TEST_F(Nodes, FireOnStartNeedsTheMessageCheckBeforeTheNode) {
    Place(R"(
name: Root
children:
  - name: Good
    EventMessageSetupByActionType: {targetType: TimerFinish}
    LastEventBoolCheck: {}
    NodeController: {FireOnStart: true}
  - name: Bad
    EventMessageSetupByActionType: {targetType: TimerFinish}
    NodeController: {FireOnStart: true}
    LastEventBoolCheck: {}
)");
    Frame();
    EXPECT_EQ(TakeFinishes(), "Good:0");
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);

    EventMessage timer;
    timer.type = EventType::TimerFinish;
    timer.passingBool = true;
    runtime.broker().Publish(timer);
    // Both listen; the bad one's check was initialised after its failed start, so it works from now on.
    EXPECT_EQ(TakeFinishes(), "Good:1 Bad:1");
}

TEST_F(Nodes, ReferenceSetUpsTakeTheSenderOrItsEntity) {
    engine::Object& root = Place(R"(
name: Root
children:
  - name: lever
    SceneObjectEntityHolder: {}
  - name: Pull
    EventMessageSetupByReference: {targetType: PointerDown, target: ../lever}
    NodeController: {}
    SceneObjectEntityHolder: {}
)");
    Frame();
    engine::Object& lever = *root.Find("lever");
    const engine::ecs::Entity entity = SceneObjectEntityHolder::EntityOf(runtime, lever);
    ASSERT_FALSE(entity.null());

    EventMessage m;
    m.type = EventType::PointerDown;
    m.sender = AnyObject(lever);
    runtime.broker().Publish(m);  // the object itself
    m.sender = AnyObject(*root.Find("Pull"));
    runtime.broker().Publish(m);  // someone else, with no entity
    m.senderEntity = entity;
    runtime.broker().Publish(m);  // someone else, carrying the lever's entity
    m.type = EventType::PointerUp;
    m.sender = AnyObject(lever);
    runtime.broker().Publish(m);  // the lever, but another type
    auto finish = std::find_if(messages.begin(), messages.end(),
                               [](const EventMessage& e) { return e.type == EventType::NodeControllerFinish; });
    ASSERT_NE(finish, messages.end());
    // The finish names the node's object and its entity.
    EXPECT_EQ(finish->sender.object(), root.Find("Pull"));
    EXPECT_EQ(finish->senderEntity, SceneObjectEntityHolder::EntityOf(runtime, *root.Find("Pull")));
    EXPECT_FALSE(finish->senderEntity.null());
    EXPECT_EQ(TakeFinishes(), "Pull:1 Pull:1");
}

}  // namespace
}  // namespace framework::testing
