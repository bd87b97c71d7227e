// The spotlight tip and the input mask from their templates, played by touch.
#include "framework/widgets/tip_panel_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/messages/event_message.h"
#include "framework/widgets/mask_panel_script.h"
#include "framework/widgets/widget_fixture.h"

namespace framework {
namespace {

using testing::WidgetScene;

// The references point into scene, which therefore has to be declared before them.
struct TipFixture : ::testing::Test {
    WidgetScene scene;
    engine::Runtime& rt = *scene.runtime;
    engine::Object& tipObject = scene.Find("TipPanel");
    TipPanelScript& tip = *TipPanelScript::Instance(rt);
    engine::ui::DimLayer& dim = tipObject.Find("dim")->Require<engine::ui::DimLayer>();
    MaskPanelScript& mask = *MaskPanelScript::Instance(rt);
    std::vector<std::string> clicked;

    void TearDown() override { EXPECT_TRUE(engine::log::TakeErrors().empty()); }

    /// A world object with a collider, as a hidden object of the picture.
    engine::Object& Thing(const std::string& name, glm::vec2 at) {
        engine::Object& o = scene.world->CreateChild(name);
        o.SetLocalPosition(at);
        o.Add<engine::physics::CircleCollider2D>().radius = 0.5f;
        return o;
    }
    /// An interface button at a canvas position.
    engine::Object& Widget(const std::string& name, glm::vec2 at) {
        // Goes under content, the layer beneath the panels, so the tip and the mask lie over these
        // widgets.
        engine::Object& o = scene.content->CreateChild(name);
        auto& r = o.Add<engine::RectTransform>();
        r.SetSizeDelta({120, 120});
        r.SetAnchoredPosition(at);
        o.Add<engine::ui::Image>();
        o.Add<engine::ui::Button>();
        return o;
    }
    // Adds one name for each call, so the tests can tell how often the action ran as well as for
    // which object.
    TipPanelScript::ClickAction Record() {
        return [this](engine::Object& hit) { clicked.push_back(hit.name()); };
    }
};

TEST_F(TipFixture, CutOutShrinksOntoTheTargetThenHidesTheInputMask) {
    ASSERT_FALSE(tipObject.activeSelf()) << "the tip starts hidden";
    ASSERT_FALSE(mask.object().activeSelf()) << "the mask starts hidden";
    engine::Object& apple = Thing("apple", {1.8f, -2.0f});
    mask.ShowMask(true);
    ASSERT_TRUE(TipPanelScript::ShowTip(rt, {1.8f, -2.0f, 0}, {120, 120}, "apple", Record()));
    EXPECT_TRUE(tipObject.activeSelf());
    // No frame has run since ShowTip, so the dim has to be at full strength at once; only the hole
    // is animated on opening.
    EXPECT_FLOAT_EQ(dim.GetColor().a, TipPanelScript::kDimAlpha);
    EXPECT_FALSE(tipObject.Find("mask2")->activeSelf());

    // Shrinking from the screen's height: the hole starts about as tall as the screen (12.8 world units).
    scene.driver->Frames(1);
    ASSERT_EQ(dim.holes.size(), 1u);
    EXPECT_GT(dim.holes[0].size.x, 10.f);
    EXPECT_TRUE(mask.object().activeSelf()) << "the mask stays up while the cut-out moves";
    float last = dim.holes[0].size.x;
    // A strict decrease on each step needs the shrink to be still running at the seventh frame,
    // about 0.117 seconds after the tip opened.
    for (int i = 0; i < 6; ++i) {
        scene.driver->Frames(1);
        EXPECT_LT(dim.holes[0].size.x, last);
        last = dim.holes[0].size.x;
    }
    // Comes on top of the seven frames already stepped, so the shrink is certainly over.
    scene.driver->Wait(TipPanelScript::kOpenSeconds);
    ASSERT_EQ(dim.holes.size(), 1u);
    // 120 px on the 720x1280 layout is 1.2 world units under a camera of half height 6.4.
    EXPECT_NEAR(dim.holes[0].size.x, 1.2f, 1e-3f);
    EXPECT_NEAR(glm::distance(dim.holes[0].center, apple.WorldPosition()), 0.f, 1e-3f);
    // The hole is kept in world units, which is what makes its centre comparable with the apple's
    // WorldPosition.
    EXPECT_EQ(dim.holes[0].space, engine::ui::DimLayer::Space::World);
    // The test never calls ShowMask(false): the tip itself takes the mask down once the cut-out
    // has settled.
    EXPECT_FALSE(mask.object().activeSelf());
    EXPECT_TRUE(clicked.empty());
}

TEST_F(TipFixture, OnlyAClickOnTheNamedObjectGoesOn) {
    Thing("apple", {1.8f, -2.0f});
    Thing("pear", {-1.8f, 2.0f});
    TipPanelScript::ShowTip(rt, {1.8f, -2.0f, 0}, {120, 120}, "apple", Record());
    scene.driver->Wait(0.5);

    // The first miss lands on the pear, a collider with another name, and the second on an empty
    // spot. Both are on screen, as the view reaches 6.4 units up and 3.6 sideways on 720x1280.
    for (glm::vec2 miss : {glm::vec2{-1.8f, 2.0f}, glm::vec2{0, 5.5f}}) {
        scene.driver->Tap(scene.ScreenOf(miss));
        scene.driver->Wait(0.5);
        EXPECT_TRUE(tipObject.activeSelf());
        EXPECT_FLOAT_EQ(dim.GetColor().a, TipPanelScript::kDimAlpha);
    }
    EXPECT_TRUE(clicked.empty());

    // No Wait stands between the tap and the next checks. The fade must already have begun, with
    // the tip still active and the action still held back until the fade ends.
    scene.driver->Tap(scene.ScreenOf({1.8f, -2.0f}));
    EXPECT_TRUE(tipObject.activeSelf()) << "the dim fades first";
    EXPECT_LT(dim.GetColor().a, TipPanelScript::kDimAlpha);
    EXPECT_TRUE(clicked.empty());
    scene.driver->Wait(TipPanelScript::kCloseSeconds);
    EXPECT_FALSE(tipObject.activeSelf());
    EXPECT_EQ(dim.GetColor().a, 0.f);
    EXPECT_EQ(clicked, std::vector<std::string>{"apple"});
}

TEST_F(TipFixture, EveryHitOfTheNameAnswersInterfaceAndWorldAlike) {
    // Two widgets of the same name on top of each other, over a world object of that name too.
    engine::Object& first = Widget("twin", {0, -200});
    Widget("twin", {0, -200});
    glm::vec2 at = first.WorldPosition();
    Thing("twin", at);
    scene.driver->Frames(1);
    TipPanelScript::ShowTip(rt, {at.x, at.y, 0}, {140, 140}, "twin", Record());
    scene.driver->Wait(0.5);
    scene.driver->Tap(scene.ScreenOf(at));
    scene.driver->Wait(0.5);
    // The action runs for each object of that name under the touch, not just the topmost: two
    // widgets and one collider make three entries.
    EXPECT_EQ(clicked, (std::vector<std::string>{"twin", "twin", "twin"}));
    EXPECT_FALSE(tipObject.activeSelf());
}

TEST_F(TipFixture, TwoCutOutsMarkTheSameSpotInBothPictures) {
    Thing("left", {-1.5f, 3.0f});
    Thing("right", {1.5f, -3.0f});
    mask.ShowMask(true);
    // This overload takes two positions and one size, and shows mask2 as well. The name to click
    // is still a single one, here the object under the second hole.
    TipPanelScript::ShowTip(rt, {-1.5f, 3.0f, 0}, {1.5f, -3.0f, 0}, {100, 160}, "right", Record());
    EXPECT_TRUE(tipObject.Find("mask2")->activeSelf());
    scene.driver->Wait(0.5);
    ASSERT_EQ(dim.holes.size(), 2u);
    EXPECT_NEAR(glm::distance(dim.holes[0].center, glm::vec2(-1.5f, 3.0f)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::distance(dim.holes[1].center, glm::vec2(1.5f, -3.0f)), 0.f, 1e-3f);
    // At 0.01 world units per pixel (12.8 / 1280), the size 100x160 becomes 1.6 across, not 1.0.
    EXPECT_NEAR(dim.holes[1].size.x, 1.6f, 1e-3f) << "a round cut-out takes the larger side";
    EXPECT_FALSE(mask.object().activeSelf());

    // A new request replaces the old one: one cut-out, a new target.
    TipPanelScript::ShowTip(rt, {-1.5f, 3.0f, 0}, {100, 100}, "left", Record());
    scene.driver->Wait(0.5);
    EXPECT_EQ(dim.holes.size(), 1u);
    // This was the target of the replaced request, so it must no longer answer.
    scene.driver->Tap(scene.ScreenOf({1.5f, -3.0f}));
    scene.driver->Wait(0.5);
    EXPECT_TRUE(clicked.empty());
    scene.driver->Tap(scene.ScreenOf({-1.5f, 3.0f}));
    scene.driver->Wait(0.5);
    EXPECT_EQ(clicked, std::vector<std::string>{"left"});
}

TEST_F(TipFixture, ASceneChangeEndsTheTipAndTheMaskUnanswered) {
    auto sceneChange = [&] {
        EventMessage m;
        m.type = EventType::StartEnterScene;
        m.senderName = "Main_Next";
        rt.broker().Publish(m);
    };
    Thing("apple", {1.8f, -2.0f});
    // While the cut-out still shrinks, the mask up: both go, and the shrink no longer runs.
    mask.ShowMask(true);
    TipPanelScript::ShowTip(rt, {1.8f, -2.0f, 0}, {120, 120}, "apple", Record());
    scene.driver->Frames(2);
    // No frame runs between the publish and the two checks, so the tip and the mask have to hide
    // within Publish itself.
    sceneChange();
    EXPECT_FALSE(tipObject.activeSelf());
    EXPECT_FALSE(mask.object().activeSelf());
    // Long enough for a shrink that was still running to finish, so one that survived the change
    // could show itself. The tap that follows shows the old target is dead too.
    scene.driver->Wait(0.5);
    EXPECT_FALSE(tipObject.activeSelf());
    scene.driver->Tap(scene.ScreenOf({1.8f, -2.0f}));
    scene.driver->Wait(0.5);
    EXPECT_TRUE(clicked.empty());

    // Clicked, fading out, when the change begins: the action belonged to the screen being left.
    TipPanelScript::ShowTip(rt, {1.8f, -2.0f, 0}, {120, 120}, "apple", Record());
    scene.driver->Wait(0.5);
    scene.driver->Tap(scene.ScreenOf({1.8f, -2.0f}));
    sceneChange();
    // Twice the fade's length: an action still waiting for the end of the fade would have run by
    // now.
    scene.driver->Wait(TipPanelScript::kCloseSeconds * 2);
    EXPECT_FALSE(tipObject.activeSelf());
    EXPECT_TRUE(clicked.empty());

    // The next screen's tip works as ever.
    TipPanelScript::ShowTip(rt, {1.8f, -2.0f, 0}, {120, 120}, "apple", Record());
    scene.driver->Wait(0.5);
    // The fade cut short above must not leave the dim at a partial alpha for the next tip.
    EXPECT_FLOAT_EQ(dim.GetColor().a, TipPanelScript::kDimAlpha);
    scene.driver->Tap(scene.ScreenOf({1.8f, -2.0f}));
    scene.driver->Wait(0.5);
    EXPECT_EQ(clicked, std::vector<std::string>{"apple"});
}

TEST_F(TipFixture, TheInputMaskSwallowsTouchesWhileShown) {
    int clicks = 0;
    engine::Object& button = Widget("btnPlay", {0, 0});
    engine::Lifetime owner;
    button.Require<engine::ui::Button>().OnClick([&] { ++clicks; }, owner);
    scene.driver->Frames(1);
    // Taken while the button is uncovered, because HitPoint throws once the mask lies over it. The
    // later tap under the mask needs this saved point.
    const glm::vec2 onButton = scene.driver->HitPoint(button);
    mask.ShowMask(true);
    mask.ShowMask(true);
    // With counting, two shows and one hide would leave the mask up and the tap below would not
    // reach the button.
    mask.ShowMask(false);  // no counting: the last call wins
    scene.driver->TapObject("btnPlay");
    EXPECT_EQ(clicks, 1);
    mask.ShowMask(true);
    scene.driver->Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(scene.driver->HitPoint(button), engine::UsageError) << "covered by the mask";
}

}  // namespace
}  // namespace framework
