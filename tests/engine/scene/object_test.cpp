/*
 * Checks the object tree through a live runtime: the order of component hooks, destruction, paths
 * and transforms, rectangle layout and casts to interfaces. The hook tests attach a component that
 * writes each hook into a journal shared by the fixture and compare the whole sequence, clearing
 * the journal first where earlier hooks would be in the way. The layout tests compare exact
 * positions and sizes, so their numbers follow from anchors, pivots and parent sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// Records every hook it sees, in order, into a shared journal.
class Probe : public Component {
public:
    // The journal is borrowed and must outlive the component, whose last hooks write to it during
    // teardown.
    explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override {
        // Noted before the callback runs, so the journal shows the update even when the callback
        // throws or destroys the object.
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

private:
    // Asks the object for its name at the time of the hook, so the object must still be usable in
    // OnDestroy.
    void Note(const char* what) { journal_->push_back(object().name() + ":" + what); }
    std::vector<std::string>* journal_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { log::SetQuiet(true); }
    std::vector<std::string> journal;  // before the runtime: its teardown still writes here
    Runtime runtime{{}};

    // Adds the probe while the object is still detached, so create and enable are both noted when
    // AddChild attaches it. Use the returned reference; the local pointer has been moved away.
    Object& MakeProbed(Object& parent, const std::string& name) {
        auto o = Object::Make(name);
        o->Add<Probe>(&journal);
        return parent.AddChild(std::move(o));
    }
};

TEST_F(SceneTest, HooksRunParentsFirstOnlyOnceTheTemplateIsAttached) {
    auto a = Object::Make("a");
    a->Add<Probe>(&journal);
    auto& b = a->CreateChild("b");
    b.Add<Probe>(&journal);
    EXPECT_TRUE(journal.empty()) << "a detached tree runs no hooks";

    runtime.root().AddChild(std::move(a));
    // Each object is created and enabled before its children are, rather than all creates coming
    // first and then all enables.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));

    journal.clear();
    runtime.Step(1 / 60.f);
    runtime.Step(1 / 60.f);
    // In the first step every start comes before any update; the second step has updates only,
    // since start runs once.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update", "a:update", "b:update"}));
}

TEST_F(SceneTest, InactiveObjectsWaitForCreationAndDisableOnDeactivation) {
    auto o = Object::Make("o");
    o->Add<Probe>(&journal);
    // Set before attaching, so that not even create runs when the object joins the tree; it is put
    // off to the first activation.
    o->SetActive(false);
    Object& placed = runtime.root().AddChild(std::move(o));
    EXPECT_TRUE(journal.empty());
    placed.SetActive(true);
    placed.SetActive(false);
    placed.SetActive(true);
    // The second activation gives enable without another create.
    EXPECT_EQ(journal, (std::vector<std::string>{"o:create", "o:enable", "o:disable", "o:enable"}));
}

TEST_F(SceneTest, DestroyRunsHooksAtOnceChildrenAfterParentAndRefsGoEmpty) {
    Object& a = MakeProbed(runtime.root(), "a");
    Object& b = MakeProbed(a, "b");
    Ref<Object> refA(a), refB(b);
    Ref<Probe> probeB(b.Get<Probe>());
    bool childSeenInParentDestroy = false;
    // Runs inside a's destroy hook and finds the child still in place: a parent may use its
    // children while it is being destroyed.
    a.Get<Probe>()->onDestroy = [&] { childSeenInParentDestroy = a.Child("b") != nullptr && !probeB.empty(); };
    journal.clear();

    a.Destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:destroy", "b:disable", "b:destroy"}));
    EXPECT_TRUE(childSeenInParentDestroy);
    EXPECT_TRUE(refA.empty());
    EXPECT_TRUE(refB.empty());
    // The object is gone, so using the empty reference throws instead of following a stale
    // pointer.
    EXPECT_THROW(refB->name(), UsageError);
    runtime.Step(1 / 60.f);
    EXPECT_EQ(runtime.tree().objectCount(), 0u);
}

TEST_F(SceneTest, DestroyingInsideAnUpdateIsSafeForLaterComponents) {
    Object& a = MakeProbed(runtime.root(), "a");
    Object& b = MakeProbed(runtime.root(), "b");
    // Gets start and the first update out of the way, so the journal below holds a single frame's
    // worth.
    runtime.Step(1 / 60.f);
    a.Get<Probe>()->onUpdate = [&] {
        b.Destroy();
        // The callback being run is a member of the probe, so the component's memory has to last
        // until the hook has returned, though its destroy hook runs at once.
        a.Destroy();  // itself, from inside its own hook
    };
    journal.clear();
    runtime.Step(1 / 60.f);
    // No "b:update": b was destroyed earlier in the same frame, so its turn is skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "b:disable", "b:destroy", "a:disable", "a:destroy"}));
    runtime.Step(1 / 60.f);
    EXPECT_EQ(runtime.tree().componentCount(), 0u);
}

TEST_F(SceneTest, AnExceptionInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    Object& a = MakeProbed(runtime.root(), "a");
    Object& b = MakeProbed(a, "b");
    // Set before the first step, so that step throws as well; its error and journal are cleared
    // below so that the counts cover one frame.
    a.Get<Probe>()->onUpdate = [] { throw std::runtime_error("boom"); };
    runtime.Step(1 / 60.f);
    journal.clear();
    log::TakeErrors();
    runtime.Step(1 / 60.f);
    auto errors = log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("a (Probe.OnUpdate): boom"), std::string::npos) << errors[0];
    // b is a child of the failing object and is still updated in the same frame.
    EXPECT_EQ(journal.back(), "b:update");
    (void)b;
}

TEST_F(SceneTest, RelativePathsAndWorldTransforms) {
    Object& a = runtime.root().CreateChild("a");
    Object& b = a.CreateChild("b");
    Object& c = a.CreateChild("c");
    EXPECT_EQ(b.Find("../c"), &c);
    EXPECT_EQ(b.Find("."), &b);
    EXPECT_EQ(a.Find("b/../c"), &c);
    EXPECT_EQ(a.Find("nope"), nullptr);
    // The path starts below the root, whose name is left out.
    EXPECT_EQ(c.path(), "a/c");

    a.SetLocalPosition({1, 2});
    a.SetRotation(90);
    a.SetScale({2, 2, 1});
    b.SetLocalPosition({1, 0});
    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees is (0, 2), and moved by (1, 2) is (1, 4).
    glm::vec2 p = b.WorldPosition();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);

    // Moving a child keeps its world place when asked to.
    c.SetLocalPosition({0, 1});
    glm::vec2 before = c.WorldPosition();
    // True keeps the world place: c stood at (-1, 2) with the parent's scale of 2 applied, so
    // under the root its own scale has to become 2.
    c.SetParent(runtime.root(), true);
    EXPECT_NEAR(c.WorldPosition().x, before.x, 1e-5);
    EXPECT_NEAR(c.WorldPosition().y, before.y, 1e-5);
    EXPECT_NEAR(c.local().scale.x, 2, 1e-5);
}

TEST_F(SceneTest, RectAnchorsStretchAndPlaceByPivot) {
    Object& parent = runtime.root().CreateChild("panel");
    auto& pr = parent.Add<RectTransform>();
    pr.SetSizeDelta({720, 1280});
    Object& child = parent.CreateChild("bar");
    auto& cr = child.Add<RectTransform>();
    cr.SetAnchors({0, 1}, {1, 1});  // stretched along the top
    cr.SetPivot({0.5f, 1});
    cr.SetSizeDelta({-40, 100});
    cr.SetAnchoredPosition({0, -10});
    // The width is the parent's 720 plus the delta of -40; both vertical anchors are 1, so the
    // height is the delta alone, 100.
    EXPECT_EQ(cr.size(), glm::vec2(680, 100));
    // The panel is centred on its origin and its top is at 640; 10 below that is 630, where the
    // bar's top pivot sits.
    EXPECT_EQ(child.local().position, glm::vec2(0, 630));
    // The bar covers y from 530 to 630, so 600 is inside and 500 is not.
    EXPECT_TRUE(cr.ContainsWorld({0, 600}));
    EXPECT_FALSE(cr.ContainsWorld({0, 500}));

    pr.SetSizeDelta({600, 800});
    RectTransform::LayoutTree(runtime.root());
    EXPECT_EQ(cr.size(), glm::vec2(560, 100));
    // The top is now at 800 / 2 = 400, and the same offset of -10 gives 390.
    EXPECT_EQ(child.local().position, glm::vec2(0, 390));
}

// Sizes are kept between changes; each kind of change is seen at once, before any layout pass: a size
// two levels up, a move to another parent, the parent's rectangle going and a new one coming.
TEST_F(SceneTest, RectSizesFollowEveryChangeAboveThem) {
    Object& top = runtime.root().CreateChild("top");
    top.Add<RectTransform>().SetSizeDelta({400, 400});
    Object& middle = top.CreateChild("middle");
    auto& mr = middle.Add<RectTransform>();
    mr.SetAnchors({0, 0}, {1, 1});
    mr.SetSizeDelta({0, 0});
    Object& leaf = middle.CreateChild("leaf");
    auto& lr = leaf.Add<RectTransform>();
    lr.SetAnchors({0, 0}, {0.5f, 1});
    lr.SetSizeDelta({0, 0});
    // Half of the width and the full height of middle, which itself fills top: 400 * 0.5 = 200 by
    // 400.
    EXPECT_EQ(lr.size(), glm::vec2(200, 400));

    top.Get<RectTransform>()->SetSizeDelta({100, 50});
    EXPECT_EQ(lr.size(), glm::vec2(50, 50));

    Object& other = runtime.root().CreateChild("other");
    // The name ends in an underscore because "or" is an operator in C++.
    auto& or_ = other.Add<RectTransform>();
    or_.SetSizeDelta({30, 60});
    middle.SetParent(other);
    EXPECT_EQ(lr.size(), glm::vec2(15, 60));

    // Removes the component alone; the object stays with its children, and a new rectangle is
    // added to it below.
    or_.Destroy();  // no rectangle above: a parent rectangle of no size
    EXPECT_EQ(lr.size(), glm::vec2(0, 0));
    other.Add<RectTransform>().SetSizeDelta({8, 8});
    EXPECT_EQ(lr.size(), glm::vec2(4, 8));
}

// Interfaces a component may implement, second in its bases so that the cast moves the pointer.
struct Loud {
    virtual ~Loud() = default;
    virtual int volume() const = 0;
};
struct Bright {
    virtual ~Bright() = default;
    int glow = 3;
};
class Horn : public Component, public Loud {
public:
    int volume() const override { return 9; }
};
// Here Bright lies between Component and Loud, so Loud usually sits at another offset than in
// Horn. An offset remembered for one class would give a wrong pointer for the other.
class Lamp : public Component, public Bright, public Loud {
public:
    int volume() const override { return 1; }
};

// Casts are remembered per class: each object of every class gets its own, correctly placed answer,
// whichever class asked first and however often, through Get and GetAllInChildren too.
TEST_F(SceneTest, ComponentCastsAnswerPerClassAndPointAtTheRightPart) {
    Object& a = runtime.root().CreateChild("a");
    Object& b = a.CreateChild("b");
    Horn& horn = a.Add<Horn>();
    Lamp& lamp = b.Add<Lamp>();
    Lamp& other = a.CreateChild("c").Add<Lamp>();
    // The second round asks again once answers may have been remembered, including the null ones.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(horn.As<Loud>(), static_cast<Loud*>(&horn));
        EXPECT_EQ(horn.As<Bright>(), nullptr);
        EXPECT_EQ(lamp.As<Loud>(), static_cast<Loud*>(&lamp));
        EXPECT_EQ(other.As<Loud>(), static_cast<Loud*>(&other));
        EXPECT_EQ(other.As<const Bright>()->glow, 3);
        EXPECT_EQ(lamp.As<Horn>(), nullptr);
        EXPECT_EQ(a.Get<Loud>()->volume(), 9);
        EXPECT_EQ(b.Get<Loud>()->volume(), 1);
        // One Horn and two Lamps; the search includes a itself, which holds the Horn.
        EXPECT_EQ(a.GetAllInChildren<Loud>().size(), 3u);
        EXPECT_EQ(a.GetAllInChildren<Bright>().size(), 2u);
    }
}

// A widget moved by hand (dragged, flown somewhere, placed in the world) stays there through later layouts,
// and keeps following its anchors from its new place when the parent changes size.
TEST_F(SceneTest, ARectMovedByHandKeepsItsPlaceThroughLayouts) {
    struct Move {
        const char* how;
        void (*move)(Object&);
    };
    // The panel stands unrotated and unscaled at the origin, so local and world positions agree
    // and all three moves lead to the same place.
    const Move moves[] = {
        {"world position",
         [](Object& o) {
             o.SetWorldPosition({-100, 50});
         }},
        {"local position",
         [](Object& o) {
             o.SetLocalPosition({-100, 50});
         }},
        {"whole transform",
         [](Object& o) {
             Transform t = o.local();
             t.position = {-100, 50};
             o.SetLocal(t);
         }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.how);
        Object& parent = runtime.root().CreateChild("panel");
        auto& pr = parent.Add<RectTransform>();
        pr.SetSizeDelta({400, 300});
        Object& star = parent.CreateChild("star");
        auto& sr = star.Add<RectTransform>();
        sr.SetAnchors({1, 1}, {1, 1});
        m.move(star);
        RectTransform::LayoutTree(runtime.root());
        // A second pass, in case the first one leaves behind something that would pull the widget
        // back to its anchor.
        RectTransform::LayoutTree(runtime.root());
        EXPECT_EQ(star.WorldPosition(), glm::vec2(-100, 50));
        sr.SetSizeDelta({20, 20});  // a setter lays out too
        EXPECT_EQ(star.WorldPosition(), glm::vec2(-100, 50));
        pr.SetSizeDelta({600, 300});  // the top right corner moves 100 to the right
        RectTransform::LayoutTree(runtime.root());
        // The corner was at (200, 150), so the star stood (-300, -100) from it. With a width of
        // 600 the corner is at (300, 150), and the same offset gives (0, 50).
        EXPECT_EQ(star.WorldPosition(), glm::vec2(0, 50));
        parent.Destroy();
    }
}

}  // namespace
}  // namespace engine
