#include <gtest/gtest.h>

#include "framework/animation/activation_animation.h"
#include "framework/scenes/scene_info.h"
#include "framework/scenes/scene_management_system.h"
#include "node_fixture.h"

namespace framework::testing {
namespace {

/// A show/hide that takes half a second, then sets the object's activity and completes.
class HalfSecondShowHide : public ActivationAnimationControllerBase {
public:
    engine::Stream<engine::Unit> SetActive(bool active) override {
        engine::Object* o = &object();
        return runtime().scheduler().Timer(0.5).Select([o, active](engine::Unit) {
            o->SetActive(active);
            return engine::Unit{};
        });
    }

protected:
    bool wantsUpdate() const override { return false; }
};

/// An action whose work never finishes.
class Endless : public NodeCompleteAction {
protected:
    void OnComplete() override {}
};

class NodeActions : public NodeTest {
protected:
    NodeActions() { runtime.types().Register<HalfSecondShowHide>("HalfSecondShowHide").Register<Endless>("Endless"); }
};

// The node's actions run together: it finishes when the slowest show has completed; an action that fails
// is logged and counts as finished.
TEST_F(NodeActions, ActivationWaitsForShowHideStreams) {
    engine::Object& root = Place(R"(
name: Root
children:
  - name: panel
    active: false
    HalfSecondShowHide: {}
  - name: plain
    active: false
  - name: Show
    NodeController: {}
    ActivationAction: {ActivateGos: [../panel, ../plain]}
    PlayAnimAction: {}
)");
    Frame();
    Node(root, "Show").CheckCompletion();
    EXPECT_TRUE(root.Find("plain")->activeSelf());    // no show/hide of its own: at once
    EXPECT_EQ(engine::log::TakeErrors().size(), 1u);  // the clip action has no clip player
    int frames = 0;
    while (!root.Find("panel")->activeSelf() && frames < 10) {
        EXPECT_EQ(TakeFinishes(), "");
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(TakeFinishes(), "Show:1");
}

TEST_F(NodeActions, AnActionEndsWithItsComponent) {
    engine::Object& root = Place(
        "name: Root\nchildren:\n  - name: Wait\n    NodeController: {ExecuteQueueIndex: 3}\n"
        "    Endless: {}\n");
    Frame();
    Node(root, "Wait").CheckCompletion();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(TakeFinishes(), "");
    EXPECT_EQ(handler().Queue(3)->size(), 1u);

    root.Find("Wait")->Get<Endless>()->Destroy();
    EXPECT_EQ(TakeFinishes(), "Wait:1");
    EXPECT_TRUE(handler().Queue(3)->empty());
}

// Without the lock the action waits for its scene's SceneInstantiated; entering the current scene again is
// refused and finishes at once.
TEST_F(NodeActions, EnterSceneWaitsUntilTheSceneIsInstantiated) {
    auto street = Group<SceneInfo>("Street", {});
    Bind({street});
    engine::Object& root = Place(
        "name: Root\nchildren:\n  - name: Go\n    NodeController: {}\n    EnterSceneAction: {targetName: Street}\n");
    Frame();
    NodeController& go = Node(root, "Go");

    go.CheckCompletion();
    EXPECT_EQ(SceneManagementSystem::CurrentScene(runtime), street);
    std::string finishedWith;
    for (int i = 0; i < 10 && finishedWith.empty(); ++i) {
        Frame();
        for (const auto& m : messages) {
            if (m.type == EventType::SceneInstantiated) finishedWith += "Instantiated ";
            if (m.type == EventType::NodeControllerFinish) finishedWith += m.senderName;
        }
        messages.clear();
    }
    EXPECT_EQ(finishedWith, "Instantiated Go");  // in the same frame, after it

    go.CheckCompletion();
    EXPECT_EQ(TakeFinishes(), "Go:1");
    EXPECT_TRUE(engine::log::TakeErrors().empty());
}

}  // namespace
}  // namespace framework::testing
