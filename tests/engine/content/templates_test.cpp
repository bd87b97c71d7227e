#include "engine/content/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/schema.h"

namespace engine::content {
namespace {

class Rope : public Component {
public:
    float wound = 0;
    int pulls = 0;
    void Wind(float amount) { wound += amount; }
    void Pull() { ++pulls; }
    static void Describe(Schema<Rope>& s) {
        s.Field("wound", &Rope::wound).Action("Wind", &Rope::Wind).Action("Pull", &Rope::Pull);
    }
};

class Crank : public Component {
public:
    Ref<Rope> rope;
    Ref<Object> target;
    CallbackList<float> turned;
    CallbackList<> done;
    std::string label;
    bool ropeSetAtCreate = false;
    static void Describe(Schema<Crank>& s) {
        s.Field("rope", &Crank::rope)
            .Field("target", &Crank::target)
            .Field("turned", &Crank::turned)
            .Field("done", &Crank::done)
            .Field("label", &Crank::label);
    }

protected:
    void OnCreate() override { ropeSetAtCreate = !rope.empty(); }
};

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::SetQuiet(true);
        dir =
            std::filesystem::temp_directory_path() / ("findling-templates-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "ui");
        runtime.types().Register<Rope>("Rope").Register<Crank>("Crank");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& address, const std::string& text) {
        std::filesystem::create_directories((dir / address).parent_path());
        std::ofstream(dir / (address + ".yaml")) << text;
    }
    std::string ErrorOf(const std::string& address) {
        TemplateLibrary lib(dir, runtime.types(), &runtime);
        try {
            lib.Instantiate(address);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path dir;
    Runtime runtime{{}};
};

TEST_F(TemplateTest, ReferencesAndCallbacksResolveBeforeHooks) {
    Write("well", R"(
name: Well
children:
  - name: handle
    Crank: {rope: ../rope, target: ., turned: [../rope:Rope.Wind, {call: "../rope:Rope.Wind", arg: 10}], done: [../rope:Rope.Pull]}
  - name: rope
    Rope: {wound: 1}
)");
    TemplateLibrary lib(dir, runtime.types(), &runtime);
    Object& well = lib.InstantiateUnder("well", runtime.root());
    auto* crank = well.Find("handle")->Get<Crank>();
    auto* rope = well.Find("rope")->Get<Rope>();
    ASSERT_TRUE(crank && rope);
    EXPECT_TRUE(crank->ropeSetAtCreate);
    EXPECT_EQ(crank->target.get(), well.Find("handle"));
    crank->turned.Invoke(2.5f);
    crank->done.Invoke();
    EXPECT_FLOAT_EQ(rope->wound, 1 + 2.5f + 10);
    EXPECT_EQ(rope->pulls, 1);

    // A call whose target is gone is skipped, not a crash.
    well.Find("rope")->Destroy();
    crank->done.Invoke();
}

TEST_F(TemplateTest, UseWithOverridesNestedTemplatesAndRects) {
    Write("ui/button", R"(
name: Button
rect: {anchor: [0.5, 0.5], size: [200, 88]}
children:
  - name: label
    Crank: {label: OK}
)");
    Write("ui/dialog", R"(
name: Dialog
rect: {anchor: stretch, size: [0, 0]}
children:
  - use: ui/button
    name: btnOK
    rect: {at: [0, -100]}
    overrides: {label: {Crank: {label: Yes}}}
  - use: ui/button
    name: btnCancel
    children:
      - name: badge
)");
    TemplateLibrary lib(dir, runtime.types(), &runtime);
    auto dialog = lib.Instantiate("ui/dialog");
    Object* ok = dialog->Find("btnOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Find("label")->Get<Crank>()->label, "Yes");
    EXPECT_EQ(dialog->Find("btnCancel/label")->Get<Crank>()->label, "OK") << "overrides do not leak into the base";
    EXPECT_NE(dialog->Find("btnCancel/badge"), nullptr);
    auto* rt = ok->Get<RectTransform>();
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(200, 88));
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0, -100));
}

TEST_F(TemplateTest, BadContentNamesFileAndLine) {
    Write("self", "name: Loop\nchildren:\n  - use: self\n");
    Write("a", "children:\n  - use: b\n");
    Write("b", "children:\n  - use: a\n");
    Write("broken", "name: Broken\nchildren: [\n");
    Write("unknown", "name: X\n\nWidget: {}\n");
    Write("badfield", "name: X\nRope: {wound: 1, colour: red}\n");
    Write("badpath", "name: X\nCrank: {rope: ../nowhere}\n");
    Write("missing", "children:\n  - use: nothing/here\n");
    Write("badcall", "name: X\nRope: {}\nCrank: {done: [.:Rope.Fly]}\n");
    struct Case {
        const char* address;
        const char* expected;
    } cases[] = {
        {"self", "self.yaml: the template includes itself"},
        {"a", "includes itself"},
        {"broken", "broken.yaml:"},
        {"unknown", "unknown.yaml:3: unknown component 'Widget'"},
        {"badfield", "badfield.yaml:2: Rope has no field 'colour'"},
        {"badpath", "badpath.yaml:2: no object at '../nowhere'"},
        {"missing", "missing.yaml:2: in 'nothing/here': nothing/here.yaml: cannot be read"},
        {"badcall", "Rope has no action 'Fly'"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.address).find(c.expected), std::string::npos) << c.address << ": " << ErrorOf(c.address);
}

}  // namespace
}  // namespace engine::content
