/*
 * Drives an AnimationController that steps clips on a ClipPlayer, one Frame of kDt at a time, and
 * compares what its callbacks saw with hand-worked numbers. SetUp builds the actor and Listen
 * hooks counters into the controller, so starts, ends and samples record its plays until a test
 * installs other callbacks. A test calls SetAnimation before Play, then steps frames itself or
 * through RunOut. The table cases share one actor and one set of counters, so each loop clears a
 * counter before relying on it.
 */
#include "framework/animation/animation_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "framework/scene_fixture.h"

namespace framework {
namespace {

// A quarter second is exact in binary and divides the clip lengths evenly: the 2 s walk takes 2 /
// 0.25 = 8 frames, the 0.5 s blink takes 2.
constexpr float kDt = 0.25f;

struct SteppedFixture : testing::SceneFixture {
    engine::Object* actor = nullptr;
    engine::ClipPlayer* player = nullptr;
    AnimationController* ctrl = nullptr;
    std::vector<float> samples;
    int starts = 0, ends = 0;

    // The player has its clips before the controller is added and the first frame runs. Listen
    // comes last, so the counters are hooked into a controller that is already initialised.
    void SetUp() override {
        SceneFixture::SetUp();
        actor = &world().CreateChild("actor");
        player = &actor->Add<engine::ClipPlayer>();
        player->playOnAwake = false;
        player->AddClip(Clip("walk", 2));
        player->AddClip(Clip("blink", 0.5f));
        player->defaultClip = "blink";
        ctrl = &actor->Add<AnimationController>();
        Frame(kDt);  // initialised here; the frame time is kDt from now on
        Listen();
    }
    // The only curve moves x from 0 to 1 over the whole length, so x equals the normalized time:
    // half a second into walk gives 0.5 / 2 = 0.25.
    static engine::Clip Clip(const std::string& name, float length) {
        engine::Clip c;
        c.name = name;
        c.length = length;
        c.curves.push_back({".", engine::ClipProperty::PositionX, engine::Curve::Linear({{0, 0}, {length, 1}})});
        return c;
    }
    void Listen() {
        engine::CallbackList<> start, playing, end;
        start.Add([this] { ++starts; });
        playing.Add([this] { samples.push_back(player->normalizedTime()); });
        end.Add([this] { ++ends; });
        ctrl->SetAnimationEvent(AnimationController::AnimEvent::OnStart, start);
        ctrl->SetAnimationEvent(AnimationController::AnimEvent::OnPlaying, playing);
        ctrl->SetAnimationEvent(AnimationController::AnimEvent::OnEnd, end);
    }
    /// Frames until the play ends (at most `limit`); the count.
    int RunOut(int limit = 100) {
        // The limit keeps an endless play from hanging the test. A play that already ended inside
        // Play gives 0.
        int n = 0;
        while (ctrl->playing() && n < limit) {
            Frame(kDt);
            ++n;
        }
        return n;
    }
};

TEST_F(SteppedFixture, StepsTheClipByPassesDirectionAndSpeed) {
    struct Case {
        const char* name;
        int loops;
        bool forward;
        float speed;
        std::vector<float> samples;  // normalized times, one per frame
        int frames;                  // until the end callbacks
        float rest;                  // the pose it ends on
    };
    // One frame moves the normalized time by kDt * speed / length: 0.25 / 2 = 0.125 at speed 1,
    // 0.25 at speed 2. Two passes at double speed thus take 2 * 4 = 8 frames, as many as one pass
    // at speed 1. The end pose is not sampled: forwards lists .875 last and still rests at 1.
    const std::vector<Case> cases = {
        {"forwards", 1, true, 1, {0, .125f, .25f, .375f, .5f, .625f, .75f, .875f}, 8, 1},
        {"backwards", 1, false, 1, {1, .875f, .75f, .625f, .5f, .375f, .25f, .125f}, 8, 0},
        {"twice at double speed", 2, true, 2, {0, .25f, .5f, .75f, 0, .25f, .5f, .75f}, 8, 1},
        {"no pass", 0, true, 1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        samples.clear();
        starts = ends = 0;
        ctrl->SetAnimation(c.loops, c.forward, c.speed);
        ctrl->Play("walk");
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(samples.size(), c.samples.empty() ? 0u : 1u) << "the first sample is taken inside Play";
        EXPECT_EQ(RunOut(), c.frames);
        ASSERT_EQ(samples.size(), c.samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], c.samples[i], 1e-4f) << i;
        EXPECT_EQ(ends, 1);
        if (c.loops > 0) {
            EXPECT_NEAR(player->normalizedTime(), c.rest, 1e-4f);
        }
        EXPECT_EQ(player->speed, 0.f) << "the player never advances a stepped clip itself";
    }
}

TEST_F(SteppedFixture, PlaysThatNeverEnd) {
    struct Case {
        const char* name;
        int loops;
        float speed;
    };
    for (const Case& c : {Case{"endless", -1, 1}, Case{"speed 0", 1, 0}}) {
        SCOPED_TRACE(c.name);
        samples.clear();
        ends = 0;
        ctrl->SetAnimation(c.loops, true, c.speed);
        ctrl->Play("walk");
        EXPECT_EQ(RunOut(40), 40);
        EXPECT_EQ(ends, 0);
        // Forty frames plus the sample taken inside Play make 41. In the endless case sample 8
        // falls at 8 * 0.125 = 1, which is already the 0 of the second pass.
        EXPECT_EQ(samples.size(), 41u);
        if (c.speed == 0) {
            for (float s : samples) EXPECT_EQ(s, 0.f) << "holds the first pose";
        } else {
            EXPECT_NEAR(samples[8], 0.f, 1e-4f) << "passes follow one another";
        }
    }
}

TEST_F(SteppedFixture, WaysAPlayEndsWithoutItsEndCallbacks) {
    struct Case {
        const char* name;
        std::function<void()> stop;
    };
    const std::vector<Case> cases = {
        {"unknown name", [this] { ctrl->Play("dance"); }},
        {"stop", [this] { ctrl->StopAnimation(); }},
        {"default clip", [this] { ctrl->PlayDefaultAnim(); }},
        {"deactivated", [this] { actor->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actor->SetActive(true);
        ends = 0;
        ctrl->SetAnimation(1, true, 1);
        ctrl->Play("walk");
        Frame(kDt);
        c.stop();
        EXPECT_FALSE(ctrl->playing());
        samples.clear();
        // Walk has run one of its 8 frames, so 12 more go well past the point where a play that
        // was still alive would have fired its end callbacks.
        for (int i = 0; i < 12; ++i) Frame(kDt);
        EXPECT_TRUE(samples.empty());
        EXPECT_EQ(ends, 0);
    }
    // The default clip plays on its own, at speed 1.
    actor->SetActive(true);
    ctrl->StopAnimation();
    EXPECT_FALSE(player->isPlaying());
    ctrl->PlayDefaultAnim();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->current(), "blink");
    EXPECT_EQ(player->speed, 1.f);
}

TEST_F(SteppedFixture, ResetPutsAClipOnItsFirstFrame) {
    ctrl->SetAnimation(1, true, 1);
    ctrl->Play("walk");
    for (int i = 0; i < 3; ++i) Frame(kDt);
    // Three frames have brought x to 3 * 0.125 = 0.375, so the zeros below come from the reset.
    ctrl->ResetAnim("walk");
    EXPECT_EQ(player->time(), 0.f);
    EXPECT_EQ(actor->local().position.x, 0.f);
    EXPECT_FALSE(player->isPlaying());
    ctrl->ResetAnim("dance");  // ignored
}

TEST_F(SteppedFixture, PlayAnimationInstallsTheEnabledCallbacks) {
    engine::Object& trigger = world().CreateChild("trigger");
    trigger.SetActive(false);
    auto& play = trigger.Add<PlayAnimation>();
    play.animController = ctrl;
    play.playAnimation = "blink";
    play.useAnimationCtrl = true;
    play.loopCount = 2;
    int authoredEnds = 0, authoredStarts = 0;
    play.onEndAction.Add([&] { ++authoredEnds; });
    // Enabling the event makes these callbacks replace the fixture's, which is why ends stays 0
    // below while starts still counts.
    play.onEndEvent = true;
    play.onStartAction.Add([&] { ++authoredStarts; });  // not enabled: the controller keeps its own
    starts = 0;
    play.DoAnimation();
    EXPECT_TRUE(trigger.activeSelf());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(authoredStarts, 0);
    EXPECT_EQ(RunOut(), 4);  // two passes of 0.5 s
    EXPECT_EQ(authoredEnds, 1);
    EXPECT_EQ(ends, 0);

    play.useAnimationCtrl = false;  // the clip player plays it by itself
    play.playAnimation = "walk";
    play.DoAnimation();
    EXPECT_FALSE(ctrl->playing());
    EXPECT_EQ(player->current(), "walk");
}

}  // namespace
}  // namespace framework
