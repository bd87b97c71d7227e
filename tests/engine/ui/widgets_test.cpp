/*
 * Drives buttons, toggles, sliders and dim layers through simulated touches and checks their
 * state, their listeners and what the touch lands on. Most touches go through the fixture's hit
 * test, which picks the last graphic in tree order, so the order in which a test creates widgets
 * decides which one is in front. A touch then rises from the hit object to the first ancestor that
 * handles the event. Positions are canvas pixels from the centre, turned into screen pixels by the
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dim_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using uitest::UiFixture;

// A click counter together with the lifetime its listener is bound to, so a test can end the
// subscription while the button lives on.
struct Clicks {
    int count = 0;
    Lifetime owner;
};

Button& MakeButton(UiFixture& ui, Object& parent, const char* name, glm::vec2 at, glm::vec2 size, Clicks& clicks) {
    Object& o = ui.Widget(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    o.Add<Image>();
    auto& b = o.Add<Button>();
    // The listener keeps a reference to the counter, so the Clicks must stay where it is for as
    // long as the button can be clicked.
    b.OnClick([&clicks] { ++clicks.count; }, clicks.owner);
    return b;
}

TEST(UiButton, ClicksShrinksWhileHeldAndRespectsGroups) {
    UiFixture ui;
    Clicks clicks;
    Button& b = MakeButton(ui, *ui.canvasObject, "ok", {0, 0}, {200, 100}, clicks);
    int authored = 0;
    b.onClick.Add([&] { ++authored; });
    ui.Frame();
    glm::vec2 centre = ui.Px({0, 0});

    // The handlers are called directly because a fixture touch sends press and release in one
    // call, leaving no moment to look at the held state.
    input::PointerEvent e;
    e.position = centre;
    b.OnPointerDown(e);
    EXPECT_FLOAT_EQ(b.object().local().scale.x, 0.92f);
    EXPECT_LT(b.Get<Image>()->tint().r, 1);
    b.OnPointerUp(e);
    EXPECT_FLOAT_EQ(b.object().local().scale.x, 1);
    EXPECT_EQ(b.Get<Image>()->tint(), glm::vec4(1));

    ui.Tap(centre);
    // The button is 200 wide, so its right edge is at x = 100 and a tap at 150 misses it.
    ui.Tap(ui.Px({150, 0}));  // beside it
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(authored, 1);

    // A group that stops interaction disables the button; one that does not block lets touches through.
    auto& group = ui.canvasObject->Add<CanvasGroup>();
    group.interactable = false;
    ui.Frame();
    ui.Tap(centre);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(b.Get<Image>()->tint(), b.disabledTint);
    group.interactable = true;
    // Created after the button, the cover comes later in tree order and takes the hit at the
    // centre.
    Object& cover = ui.Widget("cover", {0, 0}, {600, 600});
    cover.Add<Image>();
    auto& coverGroup = cover.Add<CanvasGroup>();
    ui.Tap(centre);
    EXPECT_EQ(clicks.count, 1) << "the cover takes the touch";
    coverGroup.blocksRaycasts = false;
    ui.Tap(centre);
    EXPECT_EQ(clicks.count, 2);

    // Listeners end with their owner.
    clicks.owner.End();
    ui.Tap(centre);
    EXPECT_EQ(clicks.count, 2);
    // The authored listener is not bound to the ended owner. It counts the first tap, the one
    // through the cover and this last one: 3.
    EXPECT_EQ(authored, 3);
}

TEST(UiToggleGroup, KeepsOneOnUnlessSwitchingOffIsAllowed) {
    UiFixture ui;
    auto& group = ui.canvasObject->Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    Lifetime owner;
    for (int i = 0; i < 3; ++i) {
        // The toggles sit at x = -150, 0 and 150, so a tap on the canvas centre lands on the
        // middle one.
        Object& o = ui.Widget("t" + std::to_string(i), {i * 150.f - 150, 0}, {100, 100});
        o.Add<Image>();
        auto& check = ui.Widget(o, "check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}).Add<Image>();
        check.raycastTarget = false;
        auto& t = o.Add<Toggle>();
        t.graphic = Ref<Graphic>(&check);
        t.SetGroup(&group);
        t.OnValueChanged([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }, owner);
        toggles.push_back(&t);
    }
    ui.Frame();  // the group starts: the first toggle turns on
    auto on = [&] {
        std::string s;
        for (auto* t : toggles) s += t->isOn() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(on(), "100");
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());

    ui.Tap(ui.Px({0, 0}));
    EXPECT_EQ(on(), "010");
    EXPECT_TRUE(toggles[1]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    ui.Tap(ui.Px({0, 0}));  // tapping the one that is on keeps it on
    EXPECT_EQ(on(), "010");
    // The group's own first choice is reported too, and the toggle going off reports before the
    // one going on. The tap on the toggle that was already on adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));

    // Listeners receive 1 or 0, so -1 shows whether this one ran at all.
    float authored = -1;
    toggles[2]->onValueChanged.Add([&](float v) { authored = v; });
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(on(), "001");
    EXPECT_EQ(authored, 1);

    // With switching off allowed, the same kind of tap that kept a toggle on above now leaves the
    // group with none on.
    group.allowSwitchOff = true;
    ui.Tap(ui.Px({150, 0}));
    EXPECT_EQ(on(), "000");
    EXPECT_EQ(authored, 0);
}

TEST(UiSlider, TakesItsValueFromTheTouchAlongTheTrack) {
    UiFixture ui;
    Object& o = ui.Widget("volume", {0, -100}, {400, 40});
    o.Add<Image>();
    auto& s = o.Add<Slider>();
    Object& fillArea = ui.Widget(o, "fillArea", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Object& fill = ui.Widget(fillArea, "fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Object& handle = ui.Widget(fillArea, "handle", {0, 0}, {0, 1}, {0, 0}, {30, 0});
    s.fillRect = Ref<RectTransform>(fill.Get<RectTransform>());
    s.handleRect = Ref<RectTransform>(handle.Get<RectTransform>());
    s.maxValue = 10;
    s.wholeNumbers = true;
    std::vector<float> seen;
    Lifetime owner;
    s.OnValueChanged([&](float v) { seen.push_back(v); }, owner);
    ui.Frame();

    // The track runs from x = -200 to 200, so this tap is 0.3 of the way along and gives 3 on the
    // 0 to 10 range.
    ui.Tap(ui.Px({-200 + 0.3f * 400, -100}));
    EXPECT_EQ(s.value(), 3);
    ui.Touch(ui.Px({-80, -100}), ui.Px({100, -90}), 4);  // to 0.75 of the way: 7.5 rounds to 8
    EXPECT_EQ(s.value(), 8);
    EXPECT_EQ(seen.front(), 3);
    EXPECT_EQ(seen.back(), 8);
    // The fill and handle follow the rounded value, 8 of 10, and not the touch at 0.75.
    EXPECT_FLOAT_EQ(fill.Get<RectTransform>()->anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(handle.Get<RectTransform>()->anchorMin().x, 0.8f);
    ui.Touch(ui.Px({100, -100}), ui.Px({900, -100}), 4);  // past the end
    EXPECT_EQ(s.value(), 10);

    // From the right, the same tap is 0.7 of the way along, giving 7. The fill now spans from
    // anchor 0.3 to the right end.
    s.direction = Slider::Direction::RightToLeft;
    ui.Tap(ui.Px({-200 + 0.3f * 400, -100}));
    EXPECT_EQ(s.value(), 7);
    EXPECT_FLOAT_EQ(fill.Get<RectTransform>()->anchorMin().x, 0.3f);
}

TEST(UiDimLayer, HolesLetTouchesThroughAndAreLeftUndrawn) {
    UiFixture ui;
    Clicks under, beside;
    MakeButton(ui, *ui.canvasObject, "target", {0, 200}, {300, 300}, under);
    MakeButton(ui, *ui.canvasObject, "other", {0, -300}, {200, 100}, beside);
    // The dim stretches over the whole canvas and is created last, so without holes it would take
    // the touches meant for both buttons.
    Object& dimObject = ui.Widget(*ui.canvasObject, "dim", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& dim = dimObject.Add<DimLayer>();
    ui.Frame();
    glm::vec2 centre = ui.Px({0, 200});
    dim.AddScreenCircle(centre, 80);
    dim.AddWorldRect(ui.canvasObject->World().Apply({0, -300}), glm::vec2(0.6f, 0.2f));  // 60x20 canvas px

    ui.Tap(centre);
    ui.Tap(centre + glm::vec2(70, 0));
    ui.Tap(centre + glm::vec2(100, 0));  // on the button, but outside the hole
    ui.Tap(ui.Px({0, -300}));
    // 50 px off centre is still on the 200 px wide button but outside the hole, which reaches only
    // 30 px to each side.
    ui.Tap(ui.Px({50, -300}));
    EXPECT_EQ(under.count, 2);
    EXPECT_EQ(beside.count, 1);

    UiMesh mesh;
    dim.BuildMesh(mesh, ui.screen());
    // The round hole is cut as a 48-sided polygon of about 20049 square px. A true circle has
    // about 20106, which would miss the tolerance of 1.
    float n = 48, r = 80;
    float circle = n / 2 * r * r * std::sin(2 * 3.14159265f / n);
    EXPECT_NEAR(mesh.Area(), 720 * 1280 - circle - 60 * 20, 1);
}

// A tutorial's dim hangs under the step it spotlights: a tap on the dim must not rise to that step.
TEST(UiDimLayer, ATapOnTheDimDoesNotRiseToTheButtonThatHoldsIt) {
    UiFixture ui;
    Clicks step;
    Button& button = MakeButton(ui, *ui.canvasObject, "step", {0, 200}, {200, 200}, step);
    // As a child of the button, the dim would pass its taps up to the button if nothing on the dim
    // handled the click.
    Object& dimObject = ui.Widget(button.object(), "dim", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    auto& dim = dimObject.Add<DimLayer>();
    ui.Frame();
    const glm::vec2 centre = ui.Px({0, 200});
    dim.AddScreenCircle(centre, 80);

    ui.Tap(centre);                      // through the hole, on the step
    ui.Tap(centre + glm::vec2(0, 300));  // on the dim, far from the step
    // This point is about 127 px from the centre, outside the 80 px hole, yet within the button's
    // 100 px half size on both axes.
    ui.Tap(centre + glm::vec2(90, 90));  // on the dim, over the step's corner
    EXPECT_EQ(step.count, 1);
}

}  // namespace
}  // namespace engine::ui
