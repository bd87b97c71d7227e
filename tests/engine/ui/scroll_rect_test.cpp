#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using uitest::UiFixture;

// A 400x400 view at the canvas centre over a 1000 px tall list whose top starts at the view's top.
// The screen is the reference size, so screen and canvas pixels match.
struct ScrollFixture : UiFixture {
    explicit ScrollFixture(ScrollRect::Movement movement, bool horizontal = false, bool vertical = true) {
        view = &Widget("view", {0, 0}, {400, 400});
        view->Add<Image>();
        scroll = &view->Add<ScrollRect>();
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        scroll->movementType = movement;
        Object& c = Widget(*view, "content", {0, 1}, {1, 1}, {0, 0}, {0, 1000});
        c.Get<RectTransform>()->SetPivot({0.5f, 1});
        content = c.Get<RectTransform>();
        scroll->content = Ref<RectTransform>(content);
        Frame();
    }
    float y() const { return content->anchoredPosition().y; }
    /// Drags the list by `dy` canvas pixels (positive: up) over `frames` frames from the view's centre.
    void DragUp(float dy, int frames) { Touch(Px({0, 0}), Px({0, dy}), frames); }

    Object* view;
    ScrollRect* scroll;
    RectTransform* content;
};

TEST(UiScrollRect, ClampedStopsAtTheEdges) {
    ScrollFixture ui(ScrollRect::Movement::Clamped);
    ui.scroll->inertia = false;
    ui.DragUp(150, 5);
    // The drag starts where it passes the threshold (the first 30 px step) and the list does not jump.
    EXPECT_NEAR(ui.y(), 150 - 30, 1e-3f);
    EXPECT_NEAR(ui.scroll->normalizedPosition().y, 1 - 120.f / 600, 1e-4f);
    ui.DragUp(-500, 5);
    EXPECT_EQ(ui.y(), 0);
    ui.DragUp(1000, 5);
    EXPECT_NEAR(ui.y(), 600, 1e-3f);
    EXPECT_NEAR(ui.scroll->normalizedPosition().y, 0, 1e-5f);
    ui.scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(ui.y(), 300, 1e-3f);
}

TEST(UiScrollRect, ElasticPullsBackWithoutOvershooting) {
    ScrollFixture ui(ScrollRect::Movement::Elastic);
    ui.scroll->inertia = false;
    ui.DragUp(-310, 6);  // pulls the top of the list 300 px down
    float pulled = ui.y();
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -300) << "pulling past the edge resists";
    float last = pulled;
    for (int i = 0; i < 60; ++i) {
        ui.Frame();
        EXPECT_GE(ui.y(), last) << "frame " << i;
        EXPECT_LE(ui.y(), 0) << "frame " << i;
        last = ui.y();
    }
    EXPECT_NEAR(ui.y(), 0, 0.5f);
    EXPECT_EQ(ui.scroll->velocity().y, 0);
}

TEST(UiScrollRect, InertiaCoastsAndSlowsDown) {
    ScrollFixture ui(ScrollRect::Movement::Unrestricted);
    ui.DragUp(110, 4);  // 25 px a frame
    float v0 = ui.scroll->velocity().y;
    EXPECT_GT(v0, 500);
    float start = ui.y(), last = start, speed = v0;
    int frames = 0;
    while (ui.scroll->velocity().y != 0 && frames < 1000) {
        ui.Frame();
        ++frames;
        EXPECT_GT(ui.y(), last);
        EXPECT_LT(ui.scroll->velocity().y, speed);
        last = ui.y();
        speed = ui.scroll->velocity().y;
    }
    EXPECT_LT(frames, 1000);
    // Speed falls by decelerationRate a second, so it coasts v0 / ln(1 / 0.135) in all (stepped at 1/60).
    EXPECT_NEAR(ui.y() - start, v0 / std::log(1 / 0.135f), v0 * 0.02f);
    ui.Frames(10);
    EXPECT_EQ(ui.y(), last);

    // Flung past the end, an elastic list comes to rest on its edge.
    ui.scroll->movementType = ScrollRect::Movement::Elastic;
    ui.DragUp(200, 4);
    ui.Frames(180);
    EXPECT_NEAR(ui.y(), 600, 0.5f);
}

TEST(UiScrollRect, TapsReachButtonsInsideAndDragsScrollInstead) {
    ScrollFixture ui(ScrollRect::Movement::Elastic);
    int clicks = 0, hidden = 0;
    Object& row = ui.Widget(ui.content->object(), "row", {0.5f, 1}, {0.5f, 1}, {0, -100}, {300, 80});
    row.Add<Image>();
    row.Add<Button>().onClick.Add([&] { ++clicks; });
    Object& below = ui.Widget(ui.content->object(), "below", {0.5f, 1}, {0.5f, 1}, {0, -700}, {300, 80});
    below.Add<Image>();
    below.Add<Button>().onClick.Add([&] { ++hidden; });
    ui.Frame();

    glm::vec2 rowAt = ui.Px({0, 100});
    ui.Tap(rowAt);
    EXPECT_EQ(clicks, 1);
    ui.Touch(rowAt, rowAt + glm::vec2(0, 4), 2);  // a wobble under the threshold is still a tap
    EXPECT_EQ(clicks, 2);
    ui.Touch(rowAt, rowAt - glm::vec2(0, 100), 5);  // a drag from the button scrolls
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(ui.y(), 80, 1e-3f);
    EXPECT_FLOAT_EQ(row.local().scale.x, 1) << "the button lets go";

    // The row below the view is drawn clipped away, and cannot be tapped there either.
    ui.Tap(ui.Px({0, -300}));
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(ui.HitAt(ui.Px({0, -300})), nullptr);
}

TEST(UiScrollRect, CrossAxisDragsGoToTheScrollViewAbove) {
    // A horizontal pager holding a vertical list.
    ScrollFixture ui(ScrollRect::Movement::Clamped, /*horizontal=*/false);
    Object& pager = ui.Widget("pager", {0, 0}, {400, 400});
    pager.Add<Image>();
    auto& outer = pager.Add<ScrollRect>();
    outer.vertical = false;
    outer.inertia = ui.scroll->inertia = false;
    outer.movementType = ScrollRect::Movement::Unrestricted;
    Object& pages = ui.Widget(pager, "pages", {0, 0}, {0, 1}, {0, 0}, {1200, 0});
    pages.Get<RectTransform>()->SetPivot({0, 0.5f});
    outer.content = Ref<RectTransform>(pages.Get<RectTransform>());
    ui.view->SetParent(pages);
    ui.view->Get<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
    ui.view->Get<RectTransform>()->SetAnchoredPosition({200, 0});
    ui.Frame();

    glm::vec2 at = ui.Px({0, 0});
    ui.Touch(at, at + glm::vec2(-200, 30), 5);
    EXPECT_EQ(ui.y(), 0);
    EXPECT_NEAR(pages.Get<RectTransform>()->anchoredPosition().x, -160, 1e-3f);
    ui.Touch(at, at + glm::vec2(20, -100), 5);
    EXPECT_NEAR(ui.y(), 80, 1e-3f);
    EXPECT_NEAR(pages.Get<RectTransform>()->anchoredPosition().x, -160, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
