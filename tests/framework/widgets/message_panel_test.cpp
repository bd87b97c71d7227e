// The message dialog from its template, played by touch.
#include "framework/widgets/message_panel_script.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_widget.h"
#include "engine/ui/button.h"
#include "framework/widgets/widget_fixture.h"

namespace framework {
namespace {

using testing::WidgetScene;

// Members initialise in declaration order, so scene must stay first: panel and dialog are
// references into the tree it builds. gtest makes a new fixture for each test, so no dialog state
// carries over from one to the next.
struct DialogFixture : ::testing::Test {
    WidgetScene scene;
    engine::Object& panel = scene.Find("MessagePanel");
    MessagePanelScript& dialog = *MessagePanelScript::Instance(*scene.runtime);

    // The WidgetScene constructor empties the error log before it builds the widgets, so an error
    // logged while the templates load, or during the test, fails the test here.
    void TearDown() override { EXPECT_TRUE(engine::log::TakeErrors().empty()); }

    // Reads the button's own flag rather than activeInHierarchy, so the answer does not depend on
    // whether the panel around it is showing.
    bool Shown(const std::string& button) const { return panel.Find("window/buttons/" + button)->activeSelf(); }
    std::string Label(const std::string& button) const {
        return panel.Find("window/buttons/" + button + "/label")->Require<engine::text::Text>().text;
    }
};

TEST_F(DialogFixture, ShowsTheButtonsWhoseLabelsAreGiven) {
    struct Case {
        std::optional<std::string> ok, cancel;
    };
    // The cases share one dialog that is never closed between them, so each request must also undo
    // the last one. Cancel has to vanish in the second case, OK in the third, and OK has to return
    // in the fourth, where an empty label still counts as given.
    const Case cases[] = {{"好的", "取消"}, {"好的", std::nullopt}, {std::nullopt, std::nullopt}, {"", std::nullopt}};
    ASSERT_FALSE(panel.activeSelf()) << "the dialog starts hidden";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok.value_or("<none>") + " / " + c.cancel.value_or("<none>"));
        dialog.ShowMessage({.title = "提示", .message = "确定要离开吗？", .btnOkStr = c.ok, .btnCancelStr = c.cancel});
        scene.driver->Wait(0.4);
        EXPECT_TRUE(panel.activeInHierarchy());
        EXPECT_EQ(panel.Find("window/ribbon/title")->Require<engine::text::Text>().text, "提示");
        EXPECT_EQ(panel.Find("window/message")->Require<engine::text::Text>().text, "确定要离开吗？");
        EXPECT_EQ(Shown("btnOK"), c.ok.has_value());
        EXPECT_EQ(Shown("btnCancel"), c.cancel.has_value());
        // When no label was given, the fallback compares the label with itself, so the text left
        // on a hidden button is not constrained.
        EXPECT_EQ(Label("btnOK"), c.ok.value_or(Label("btnOK")));
        EXPECT_EQ(Label("btnCancel"), c.cancel.value_or(Label("btnCancel")));
    }
}

TEST_F(DialogFixture, AButtonsActionRunsOnceTheCloseHasCompleted) {
    for (const std::string button : {"btnOK", "btnCancel"}) {
        SCOPED_TRACE(button);
        std::vector<std::string> ran;
        dialog.ShowMessage({.title = "提示",
                            .message = "要用一把钥匙打开宝箱吗？",
                            .btnOkStr = "打开",
                            .btnCancelStr = "算了",
                            .btnOKAction = [&] { ran.push_back("ok"); },
                            .btnCancelAcion = [&] { ran.push_back("cancel"); }});
        scene.driver->Wait(0.4);
        scene.driver->TapObject("MessagePanel/window/buttons/" + button);
        // Frame by frame: the action never runs while the dialog still shows, and runs in the frame it hides.
        int frames = 0;
        // The check comes before the step, so it covers each frame in which the panel is still
        // active. The loop stops at the first hidden frame and the action is checked with no
        // further step, which ties it to that very frame. The limit of 60 frames, one second,
        // makes a dialog that never hides fail below instead of looping forever.
        for (; panel.activeSelf() && frames < 60; ++frames) {
            EXPECT_TRUE(ran.empty()) << "frame " << frames;
            scene.driver->Frames(1);
        }
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_GT(frames, 0) << "the close plays before the dialog hides";
        EXPECT_EQ(ran, std::vector<std::string>{button == "btnOK" ? "ok" : "cancel"});
        // Thirty more frames give a repeated call the time to show up.
        scene.driver->Wait(0.5);
        EXPECT_EQ(ran.size(), 1u);
    }
}

TEST_F(DialogFixture, ASecondRequestReplacesTheFirstOnesActions) {
    std::vector<std::string> ran;
    dialog.ShowMessage(
        {.title = "一", .message = "第一条", .btnOkStr = "好", .btnOKAction = [&] { ran.push_back("first"); }});
    // Six frames in, nothing has closed the first dialog, so the second request meets it still
    // open.
    scene.driver->Wait(0.1);
    dialog.ShowMessage(
        {.title = "二", .message = "第二条", .btnOkStr = "好", .btnOKAction = [&] { ran.push_back("second"); }});
    scene.driver->Wait(0.4);
    EXPECT_EQ(panel.Find("window/ribbon/title")->Require<engine::text::Text>().text, "二");
    scene.driver->TapObject("MessagePanel/window/buttons/btnOK");
    scene.driver->Wait(0.5);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

/// A long Chinese message on the shapes the game supports: nothing clipped, the buttons big enough to touch.
class DialogLayout : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(DialogLayout, FitsLongMessagesOnEveryScreen) {
    WidgetScene scene(GetParam());
    MessagePanelScript::Instance(*scene.runtime)
        ->ShowMessage(
            {.title = "体力不足",
             .message = "今天的体力已经用完了。看一段视频就能再得到五点体力，或者明天再来继续寻找藏起来的宝贝吧！",
             .btnOkStr = "看视频",
             .btnCancelStr = "明天再来"});
    scene.driver->Wait(0.5);
    engine::json::Value look = scene.driver->Look();
    int seen = 0;
    for (const auto& o : look.AsArray()) {
        const std::string path = o.Find("path")->AsString();
        // Look reports on the whole scene, so other objects are passed over.
        if (path.find("MessagePanel") == std::string::npos) continue;
        ++seen;
        EXPECT_FALSE(o.Find("clipped")->AsBool()) << path;
    }
    // Without this count the loop above would pass with nothing checked if no path matched.
    EXPECT_GT(seen, 5);
    for (const char* b : {"btnOK", "btnCancel"}) {
        glm::vec4 r;
        ASSERT_TRUE(
            engine::driver::ScreenRect(*scene.driver->Find(std::string("MessagePanel/window/buttons/") + b), r));
        // Pixels per point of the 720x1280 layout, taking the tighter axis. 768x1024 gives
        // min(1.07, 0.8) = 0.8, so 88 points are 70.4 pixels; 1080x2340 gives min(1.5, 1.83) =
        // 1.5, so they are 132. r.w is the fourth component of the glm vector.
        float perPoint = std::min(GetParam().x / 720.f, GetParam().y / 1280.f);
        EXPECT_GE(r.w / perPoint, 88.f) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogLayout,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{768, 1024}, glm::ivec2{1080, 2340}));

}  // namespace
}  // namespace framework
