/*
 * Checks the streams that show and hide panels, by authored tweens or by fading, against a clock
 * of fixed 0.1 s frames. Tests build a panel, subscribe to a show or hide through the fixture,
 * step frames, and compare the frame of completion and the panel's active state. Subscribing is
 * what starts a tween show or hide. A show activates the panel at the start, while an animated
 * hide deactivates it only when its timer ends, so overlapping and cancelled runs are covered too.
 */
#include "framework/animation/activation_animation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/tween_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/scene_fixture.h"

namespace framework {
namespace {

constexpr float kDt = 0.1f;

/// What a subscription saw: values, and the frame it completed in (-1 while it has not).
struct Seen {
    int values = 0;
    int completedAt = -1;
};

struct ShowHideFixture : testing::SceneFixture {
    int frame = 0;
    engine::Lifetime owner;

    void SetUp() override {
        SceneFixture::SetUp();
        // This frame goes past Step, so the tests start counting at frame 0.
        Frame(kDt);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++frame;  // what completes during this frame is seen as of this frame
            Frame(kDt);
        }
    }
    // Subscribes at once, which is what sets a cold stream going. A stream that completes inside
    // Subscribe records the current frame, so completedAt equal to frame right after this call
    // means no waiting. The callbacks share ownership of the result, so it outlives the test's own
    // pointer.
    std::shared_ptr<Seen> Watch(const engine::Stream<engine::Unit>& s) {
        auto seen = std::make_shared<Seen>();
        s.Subscribe(
            owner, [seen] { ++seen->values; }, [this, seen] { seen->completedAt = frame; });
        return seen;
    }
    // A negative `from` means no start value is authored. Zero is a real start value, so it cannot
    // serve as the marker.
    static engine::AuthoredTween Tween(const std::string& id, float delay, float duration, float to, float from = -1) {
        engine::AuthoredTween t;
        if (from >= 0) t.from = {glm::vec4(from), 1};
        t.id = id;
        t.property = engine::TweenProperty::Scale;
        t.delay = delay;
        t.duration = duration;
        t.to = {glm::vec4(to), 1};
        return t;
    }
    /// A panel whose tweens sit on its object and on a child window.
    ActivationAnimationWithTween& TweenPanel(const std::vector<engine::AuthoredTween>& own,
                                             const std::vector<engine::AuthoredTween>& window) {
        engine::Object& panel = world().CreateChild("panel");
        auto& anim = panel.Add<ActivationAnimationWithTween>();
        anim.targetController = panel;
        if (!own.empty()) panel.Add<engine::TweenPlayer>().tweens = own;
        if (!window.empty()) panel.CreateChild("window").Add<engine::TweenPlayer>().tweens = window;
        // The panel is handed over hidden, so a test that begins with a hide must activate it
        // first.
        panel.SetActive(false);
        return anim;
    }
};

// A tween counts by its id, "open" or "close", and lasts for its delay plus its duration. With
// both players, open takes the larger of 0 + 0.2 and 0.15 + 0.3, so 0.45. The "bob" tween has
// neither id and adds nothing.
TEST_F(ShowHideFixture, TweenTimesComeFromTheLongestOpenAndCloseTweens) {
    struct Case {
        const char* name;
        std::vector<engine::AuthoredTween> own, window;
        float open, close;
    };
    const std::vector<Case> cases = {
        {"none", {}, {Tween("bob", 0, 2, 1)}, 0, 0},
        {"own", {Tween("open", 0.1f, 0.2f, 1), Tween("close", 0, 0.25f, 0)}, {}, 0.3f, 0.25f},
        {"both players",
         {Tween("open", 0, 0.2f, 1)},
         {Tween("open", 0.15f, 0.3f, 1), Tween("close", 0, 0.1f, 0)},
         0.45f,
         0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& anim = TweenPanel(c.own, c.window);
        // A nested panel keeps its own tweens.
        engine::Object& nested = anim.object().CreateChild("nested");
        // This component makes the child a show/hide panel of its own. If its 5 s tween were
        // counted for the outer panel, openMaxTime would be 5 in each case.
        nested.Add<FadeActivationAnimation>();
        nested.Add<engine::TweenPlayer>().tweens = {Tween("open", 0, 5, 1)};
        anim.Init();
        EXPECT_FLOAT_EQ(anim.openMaxTime, c.open);
        EXPECT_FLOAT_EQ(anim.closeMaxTime, c.close);
        // The controller refers to the player on the panel itself, not to the one on the child
        // window.
        EXPECT_EQ(anim.anim.get(), anim.object().Get<engine::TweenPlayer>());
        anim.object().Destroy();
    }
}

TEST_F(ShowHideFixture, TweenShowAndHideAreColdAndEndOnTheirTimers) {
    auto& anim = TweenPanel({Tween("open", 0, 0.25f, 1, 0.5f), Tween("close", 0, 0.15f, 0)}, {});
    engine::Object& panel = anim.object();
    InitDispatcher::PostTree(runtime, panel);
    Step();

    // The stream is kept in a variable because it is subscribed three times below, each time as a
    // separate run.
    auto show = anim.SetActive(true);
    Step();
    EXPECT_FALSE(panel.activeSelf()) << "nothing happens before the stream is subscribed";
    auto seen = Watch(show);
    const int shownAt = frame;
    EXPECT_TRUE(panel.activeSelf());
    Step(2);
    EXPECT_EQ(seen->completedAt, -1);
    Step();
    EXPECT_EQ(seen->completedAt, shownAt + 3);  // 0.25 s at 0.1 s a frame
    EXPECT_EQ(seen->values, 1);
    EXPECT_FLOAT_EQ(panel.local().scale.x, 1.f);

    auto hide = Watch(anim.SetActive(false));
    Step();
    EXPECT_TRUE(panel.activeSelf());
    Step();
    EXPECT_FALSE(panel.activeSelf());
    // The hide starts at shownAt + 3, and its 0.15 s end in the second frame after that.
    EXPECT_EQ(hide->completedAt, shownAt + 5);
    EXPECT_EQ(hide->values, 1);

    // Each subscription runs it again; showing a shown panel replays "open".
    auto again = Watch(show);
    Step(3);
    auto twice = Watch(show);
    Step();
    // One frame into the replay, the scale is still on its way from 0.5 to 1.
    EXPECT_LT(panel.local().scale.x, 1.f) << "open plays from its start again";
    Step(3);
    EXPECT_EQ(again->completedAt, shownAt + 8);
    EXPECT_EQ(twice->completedAt, shownAt + 11);
    EXPECT_TRUE(panel.activeSelf());
}

// A show does not cancel a hide that is already running. The hide's 0.35 s end four frames after
// it starts. The show comes one frame in and is finished by frame three, where the panel is still
// active, and then the hide's timer deactivates it.
TEST_F(ShowHideFixture, AHideStillDeactivatesWhenAShowCameInBetween) {
    struct Case {
        const char* name;
        bool fade;
    };
    for (const Case& c : {Case{"tween", false}, Case{"fade", true}}) {
        SCOPED_TRACE(c.name);
        engine::Object& panel = world().CreateChild(c.name);
        ActivationAnimationControllerBase* anim = nullptr;
        if (c.fade) {
            panel.Add<engine::ui::Image>();
            auto& f = panel.Add<FadeActivationAnimation>();
            f.FadeTime = 0.35f;
            anim = &f;
        } else {
            panel.Add<engine::TweenPlayer>().tweens = {Tween("open", 0, 0.15f, 1), Tween("close", 0, 0.35f, 0.5f)};
            auto& t = panel.Add<ActivationAnimationWithTween>();
            t.targetController = panel;
            anim = &t;
        }
        Step();
        auto hide = Watch(anim->SetActive(false));
        Step();
        auto show = Watch(anim->SetActive(true));
        if (c.fade) {
            // The fading hide has not deactivated the panel yet, so the show finds it active and
            // completes inside Subscribe.
            EXPECT_EQ(show->completedAt, frame) << "still active: the show is already done";
        }
        Step(2);
        EXPECT_NE(show->completedAt, -1);
        EXPECT_TRUE(panel.activeSelf());
        Step(2);
        EXPECT_FALSE(panel.activeSelf()) << "the pending hide fired";
        EXPECT_NE(hide->completedAt, -1);
        panel.Destroy();
    }
}

// With no tweens both times are zero, yet completion waits for the next frame, and so does the
// deactivation on a hide.
TEST_F(ShowHideFixture, PanelsWithoutTweensShowAndHideOnTheNextFrame) {
    auto& anim = TweenPanel({}, {});
    auto show = Watch(anim.SetActive(true));
    EXPECT_TRUE(anim.object().activeSelf());
    EXPECT_EQ(show->completedAt, -1) << "a zero-second timer still waits for a frame";
    Step();
    EXPECT_EQ(show->completedAt, 1);
    auto hide = Watch(anim.SetActive(false));
    EXPECT_TRUE(anim.object().activeSelf());
    Step();
    EXPECT_FALSE(anim.object().activeSelf());
    EXPECT_EQ(hide->completedAt, 2);
}

TEST_F(ShowHideFixture, FadesEachKindOfTargetInAndOut) {
    using F = FadeActivationAnimation::FadeType;
    struct Case {
        const char* name;
        F type;
    };
    for (const Case& c : {Case{"image", F::Image}, Case{"group", F::UiGroup}, Case{"sprite", F::Sprite}}) {
        SCOPED_TRACE(c.name);
        engine::Object& panel = world().CreateChild(c.name);
        // The panel carries all three kinds of target, so fadeType alone decides which alpha must
        // move.
        auto* img = &panel.Add<engine::ui::Image>();
        auto* group = &panel.Add<engine::ui::CanvasGroup>();
        auto* sprite = &panel.Add<engine::render::SpriteRenderer>();
        auto alpha = [&] {
            switch (c.type) {
                case F::Image:
                    return img->color.a;
                case F::UiGroup:
                    return group->alpha;
                case F::Sprite:
                    break;
            }
            return sprite->color.a;
        };
        auto& fade = panel.Add<FadeActivationAnimation>();
        fade.FadeTime = 0.25f;
        fade.fadeType = c.type;
        InitDispatcher::PostTree(runtime, panel);
        Step();

        auto hide = Watch(fade.SetActive(false));
        // A fade gives one value on subscribing and a second when it completes, unlike the tween
        // version, which gives a single value at the end.
        EXPECT_EQ(hide->values, 1) << "one value at once";
        Step();
        EXPECT_LT(alpha(), 1.f);
        EXPECT_GT(alpha(), 0.f);
        EXPECT_TRUE(panel.activeSelf());
        Step(2);
        EXPECT_EQ(hide->values, 2);
        EXPECT_EQ(hide->completedAt, frame);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(alpha(), 0.f);

        auto show = Watch(fade.SetActive(true));
        EXPECT_TRUE(panel.activeSelf());
        Step(3);
        EXPECT_EQ(show->values, 2);
        EXPECT_EQ(show->completedAt, frame);
        EXPECT_EQ(alpha(), 1.f);

        // A fade on a panel that is already shown is skipped, where a tween panel would play
        // "open" again.
        auto again = Watch(fade.SetActive(true));
        EXPECT_EQ(again->values, 1);
        EXPECT_EQ(again->completedAt, frame) << "already shown: done at once";
        panel.Destroy();
    }
}

// The panel has no SpriteRenderer to fade, but the hide still takes its 0.15 s, two frames, and
// deactivates the panel.
TEST_F(ShowHideFixture, AFadeWithoutItsTargetStillRunsItsTimers) {
    engine::Object& panel = world().CreateChild("bare");
    auto& fade = panel.Add<FadeActivationAnimation>();
    fade.FadeTime = 0.15f;
    fade.fadeType = FadeActivationAnimation::FadeType::Sprite;
    auto hide = Watch(fade.SetActive(false));
    Step(2);
    EXPECT_EQ(hide->completedAt, 2);
    EXPECT_FALSE(panel.activeSelf());

    // A missing target is tolerated, but Init throws on a fade type it does not know.
    fade.fadeType = static_cast<FadeActivationAnimation::FadeType>(7);
    EXPECT_THROW(fade.Init(), std::out_of_range);
}

TEST_F(ShowHideFixture, CancellingAHideLeavesThePanelShown) {
    auto& anim = TweenPanel({Tween("close", 0, 0.2f, 0)}, {});
    anim.object().SetActive(true);
    // Subscribed directly and not through Watch, because the handle is needed to cancel the hide.
    engine::Handle h = anim.SetActive(false).Subscribe(owner, [] {});
    Step();
    h.Dispose();
    // Four more frames go well past the 0.2 s of the hide, so a timer that survived the cancel
    // would have deactivated the panel by now.
    Step(4);
    EXPECT_TRUE(anim.object().activeSelf());
}

TEST_F(ShowHideFixture, ObjectsWithoutAShowHideSwitchAtOnce) {
    engine::Object& plain = world().CreateChild("plain");
    auto hide = Watch(ShowHide(plain, false));
    EXPECT_FALSE(plain.activeSelf());
    // Frame 0 means the stream completed while being subscribed, with no frame stepped.
    EXPECT_EQ(hide->completedAt, 0);
}

}  // namespace
}  // namespace framework
