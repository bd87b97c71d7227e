/*
 * Drives tweens and sequences through a real Runtime and checks the values they write, the
 * callbacks they fire and the moment they end. Tests create a tween, move time on with Step or
 * Run, then read the target object and the tween's handle. Values at the end are mostly compared
 * exactly, values on the way with a tolerance. The live count of the runtime's Tweens shows
 * whether ended tweens were dropped and kept ones still count.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// Smallest colored component: it stores what the color and fade tweens write, so a test can read
// the result straight from c.
class Tint : public Component, public Colored {
public:
    glm::vec4 c{1, 1, 1, 1};
    glm::vec4 GetColor() const override { return c; }
    void SetColor(glm::vec4 v) override { c = v; }
};

// Members are built in order: rt comes first because obj and tweens are references into it.
// GoogleTest makes a new fixture for each test, so no tween carries over from one test to the
// next.
class TweenTest : public ::testing::Test {
protected:
    Runtime rt{{}};
    Object& obj = rt.root().CreateChild("thing");
    Tweens& tweens = Tweens::Of(rt);

    // Steps frames of dt until `seconds` have passed (the last frame may overshoot).
    void Run(float seconds, float dt = 0.1f) {
        // The 1e-4 margin absorbs rounding in the summed t. Run(0.2f) must make two frames of 0.1
        // and not a third, since some tests count updates.
        for (float t = 0; t < seconds - 1e-4f; t += dt) rt.Step(dt);
    }
};

TEST_F(TweenTest, EveryKindEndsExactlyOnItsTarget) {
    struct Case {
        std::string name;
        std::function<Tween(Object&)> make;
        std::function<bool(Object&)> onTarget;
    };
    // Looks the component up on the object passed in, because each case runs on a new object.
    auto tint = [](Object& o) -> Tint& { return *o.Get<Tint>(); };
    auto rect = [](Object& o) -> RectTransform& { return *o.Get<RectTransform>(); };
    // 0.37 s in frames of 0.1 s: the last frame overshoots the end, as real frames do.
    const std::vector<Case> cases = {
        {"move",
         [&](Object& o) {
             return tweens.Move(o, {3.3f, -1.7f}, 0.37f);
         },
         [](Object& o) { return o.local().position == glm::vec2(3.3f, -1.7f); }},
        {"world",
         [&](Object& o) {
             return tweens.MoveWorld(o, {0.7f, 0.9f}, 0.37f);
         },
         [](Object& o) { return o.WorldPosition() == glm::vec2(0.7f, 0.9f); }},
        {"anchored",
         [&](Object& o) {
             return tweens.MoveAnchored(rect(o), {13.f, 7.1f}, 0.37f);
         },
         [&](Object& o) { return rect(o).anchoredPosition() == glm::vec2(13.f, 7.1f); }},
        {"scale", [&](Object& o) { return tweens.Scale(o, 1.37f, 0.37f); },
         [](Object& o) { return o.local().scale == glm::vec3(1.37f); }},
        {"rotate", [&](Object& o) { return tweens.Rotate(o, 33.3f, 0.37f); },
         [](Object& o) { return o.local().rotation == 33.3f; }},
        {"color",
         [&](Object& o) {
             return tweens.Color(tint(o), {0.1f, 0.2f, 0.3f, 0.4f}, 0.37f);
         },
         [&](Object& o) { return tint(o).c == glm::vec4(0.1f, 0.2f, 0.3f, 0.4f); }},
        {"fade", [&](Object& o) { return tweens.Fade(tint(o), 0.33f, 0.37f); },
         [&](Object& o) { return tint(o).c.a == 0.33f; }},
        {"jump",
         [&](Object& o) {
             return tweens.Jump(o, {-2.1f, 0.3f}, 2, 3, 0.37f);
         },
         [](Object& o) { return o.local().position == glm::vec2(-2.1f, 0.3f); }},
    };
    for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::InOutElastic, Ease::OutBounce, Ease::Flash}) {
        // Each pairing of ease and kind gets its own object, so a start value is never left over
        // from the case before.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + " " + std::to_string(static_cast<int>(ease)));
            Object& o = rt.root().CreateChild(c.name);
            o.Add<Tint>();
            // Only the anchored case needs a RectTransform; the other kinds run on an object
            // without one.
            if (c.name == "anchored") o.Add<RectTransform>();
            int completed = 0;
            Tween t = c.make(o).SetEase(ease).OnComplete([&] { ++completed; });
            // At 0.05 of 0.37 s the tween must have started but not arrived. Without this check, a
            // tween that jumped to its target at once would pass.
            rt.Step(0.05f);
            EXPECT_FALSE(t.done());
            EXPECT_FALSE(c.onTarget(o));
            // Four more frames bring the time to 0.45 s, past the end at 0.37 s. The comparisons
            // are exact, so the last frame has to land on the target itself, also for eases that
            // swing past it.
            Run(0.4f);
            EXPECT_TRUE(c.onTarget(o));
            EXPECT_TRUE(t.done());
            EXPECT_EQ(completed, 1);
            EXPECT_EQ(tweens.live(), 0u);
            o.Destroy();
        }
    }
}

// Moves a widget that is anchored inside a sized panel to a point in world space, and checks that
// the layout agrees with the result.
TEST_F(TweenTest, MoveWorldTakesAWidgetThereThroughTheLayouts) {
    Object& panel = rt.root().CreateChild("panel");
    panel.Add<RectTransform>().SetSizeDelta({400, 300});
    Object& star = panel.CreateChild("star");
    // With both anchors at the panel's (1, 1) corner, the star is placed relative to that corner,
    // so a world target can't simply be stored as its offset.
    star.Add<RectTransform>().SetAnchors({1, 1}, {1, 1});
    tweens.MoveWorld(star, {-120, 40}, 0.3f);
    Run(0.2f);
    EXPECT_LT(glm::distance(star.WorldPosition(), glm::vec2(-120, 40)), 100.f) << "on its way";
    Run(0.3f);
    EXPECT_EQ(star.WorldPosition(), glm::vec2(-120, 40));
    // Runs the layout again by hand. If the tween had set only the computed position, this pass
    // would put the star back; the small tolerance allows for rounding in the recomputation.
    RectTransform::LayoutTree(rt.root());
    EXPECT_LT(glm::distance(star.WorldPosition(), glm::vec2(-120, 40)), 1e-3f) << "a later layout keeps it there";
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const auto& [ease, name] : EnumNames<Ease>::values) {
        SCOPED_TRACE(name);
        EXPECT_EQ(EaseValue(ease, 0), 0.f);
        EXPECT_EQ(EaseValue(ease, 1), 1.f);
        // Input outside 0 to 1 is clamped, so a frame that overshoots the end still gives exactly
        // 1.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.f);
    }
    // Every value has a name.
    EXPECT_EQ(std::size(EnumNames<Ease>::values), static_cast<std::size_t>(Ease::Flash) + 1);
    struct Mid {
        Ease ease;
        float half;
    };
    // Midpoints follow from the formulas: InQuad 0.5 * 0.5 = 0.25, OutQuad 1 - 0.25 = 0.75,
    // InCubic 0.5 * 0.5 * 0.5 = 0.125. The symmetric InOut eases cross 0.5 in the middle.
    for (auto [ease, half] : {Mid{Ease::Linear, 0.5f}, Mid{Ease::InQuad, 0.25f}, Mid{Ease::OutQuad, 0.75f},
                              Mid{Ease::InCubic, 0.125f}, Mid{Ease::InOutSine, 0.5f}, Mid{Ease::InOutBack, 0.5f}})
        EXPECT_NEAR(EaseValue(ease, 0.5f), half, 1e-5f) << static_cast<int>(ease);
    // The Back eases leave the 0 to 1 range between their ends, so only the input is clamped, not
    // the result.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);  // overshoots
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25;  // x after 1.25 loops of a 0 -> 4 linear move
        float end;
    };
    // A quarter into the second loop, Restart is at 0 + 1 = 1, Yoyo is on its way back at 4 - 1 =
    // 3, and Incremental goes on from 4 to 5. Yoyo ends at 0 after two loops but at 4 after three.
    for (auto [type, loops, at1_25, end] : {Case{LoopType::Restart, 3, 1, 4}, Case{LoopType::Yoyo, 2, 3, 0},
                                            Case{LoopType::Yoyo, 3, 3, 4}, Case{LoopType::Incremental, 2, 5, 8}}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The move starts from the current position, so the end of the case before has to be
        // cleared.
        obj.SetLocalPosition({0, 0});
        Tween t = tweens.Move(obj, {4, 0}, 1).SetEase(Ease::Linear).SetLoops(loops, type);
        Run(1.25f, 0.25f);
        EXPECT_NEAR(obj.local().position.x, at1_25, 1e-4f);
        EXPECT_FALSE(t.done());
        // Ten frames of 0.3 s bring the total to 4.25 s, past the longest case of three seconds,
        // and do not line up with the loop ends.
        Run(3.f, 0.3f);
        EXPECT_TRUE(t.done());
        EXPECT_EQ(obj.local().position.x, end);
    }
    Tween forever = tweens.Rotate(obj, 90, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Twenty seconds are 40 loops of 0.5 s; with -1 loops the tween still runs, and only Complete
    // ends it.
    Run(20);
    EXPECT_FALSE(forever.done());
    EXPECT_EQ(tweens.live(), 1u);
    forever.Complete();
    EXPECT_TRUE(forever.done());
    EXPECT_EQ(tweens.live(), 0u);
}

TEST_F(TweenTest, SequenceRunsItsPartsOnTheTimeline) {
    Lifetime owner;
    std::vector<std::string> calls;
    Sequence s = tweens.MakeSequence(owner);
    // Timeline: the first move takes 0 to 1 with the scale joined at 0, the interval 1 to 1.5,
    // "mid" falls at 1.5 and the second move takes 1.5 to 2.5. The callback inserted at 0 is added
    // last but runs first.
    s.Append(tweens.Move(obj, {2, 0}, 1).SetEase(Ease::Linear))
        .Join(tweens.Scale(obj, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("mid"); })
        .Append(tweens.Move(obj, {2, 2}, 1).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { calls.push_back("start"); });
    s.OnComplete([&] { calls.push_back("done"); });
    EXPECT_EQ(s.duration(), 2.5f);
    EXPECT_EQ(tweens.live(), 1u);  // the parts run inside the sequence

    Run(0.5f, 0.25f);
    EXPECT_NEAR(obj.local().position.x, 1, 1e-5f);
    EXPECT_EQ(obj.local().scale, glm::vec3(2));
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Run(1.f, 0.25f);  // 1.5: the interval is over and the callback ran
    EXPECT_EQ(obj.local().position, glm::vec2(2, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid"}));
    Run(0.5f, 0.25f);  // 2.0: the second move starts where the first ended
    EXPECT_NEAR(obj.local().position.y, 1, 1e-5f);
    EXPECT_EQ(obj.local().position.x, 2);
    // One frame far past the end must still finish the second move and fire "done" once, without
    // repeating the earlier callbacks.
    rt.Step(5);
    EXPECT_EQ(obj.local().position, glm::vec2(2, 2));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "mid", "done"}));
    EXPECT_TRUE(s.done());
}

// One cycle is 0.2 + 0.2 = 0.4 s with the callback at 0.2, and three loops make 1.2 s.
TEST_F(TweenTest, SequenceSkippedInOneFrameAndLoopedRunsEachPartInOrder) {
    Lifetime owner;
    int mids = 0;
    Sequence s = tweens.MakeSequence(owner);
    s.Append(tweens.Move(obj, {1, 0}, 0.2f))
        .AppendCallback([&] { ++mids; })
        .Append(tweens.Move(obj, {1, 1}, 0.2f))
        .SetLoops(3, LoopType::Restart);
    // At 0.5 s the second loop is 0.1 s old. Its callback is not due yet, so mids is 1, and y is 0
    // again because the second move of the first loop was undone.
    rt.Step(0.5f);  // into the second loop: the first loop finished, then restarted from the start
    EXPECT_EQ(mids, 1);
    EXPECT_EQ(obj.local().position.y, 0);
    // The remaining loops fit into this one frame, yet each of them has to run its callback.
    rt.Step(10);
    EXPECT_EQ(mids, 3);
    EXPECT_EQ(obj.local().position, glm::vec2(1, 1));
    EXPECT_TRUE(s.done());
}

// Destroys the target from outside and from within the tween's own OnUpdate, the harder case
// because the tween is being updated at that moment. Both must kill it once and never complete it.
TEST_F(TweenTest, StopsWhenTheTargetIsDestroyed) {
    for (bool insideUpdate : {false, true}) {
        SCOPED_TRACE(insideUpdate);
        Object& victim = rt.root().CreateChild("victim");
        int updates = 0, completes = 0, kills = 0;
        Tween t = tweens.Move(victim, {5, 5}, 1)
                      .OnUpdate([&] {
                          ++updates;
                          if (insideUpdate && updates == 2) victim.Destroy();
                      })
                      .OnComplete([&] { ++completes; })
                      .OnKill([&] { ++kills; });
        // Two frames, so both variants see exactly two updates before the target is gone.
        Run(0.2f);
        if (!insideUpdate) victim.Destroy();
        EXPECT_TRUE(t.done());
        EXPECT_EQ(kills, 1);
        Run(2);
        EXPECT_EQ(updates, 2);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(tweens.live(), 0u);
    }
}

// A tween made from a getter and a setter has no object to follow, so the Lifetime passed in
// decides how long it may write through them.
TEST_F(TweenTest, StopsWhenItsOwnerEnds) {
    float value = 0;
    int kills = 0;
    {
        Lifetime owner;
        Tween t =
            tweens.Float([&] { return value; }, [&](float v) { value = v; }, 10, 1, owner).OnKill([&] { ++kills; });
        Run(0.5f);
        EXPECT_GT(value, 0);
        owner.End();
        EXPECT_TRUE(t.done());
    }
    float seen = value;
    Run(1);
    EXPECT_EQ(value, seen);
    EXPECT_EQ(kills, 1);

    // A second owner given by BindTo ends it as well.
    Lifetime screen;
    // The object is still alive here, so the end of the bound owner alone must kill the tween.
    Tween t = tweens.Move(obj, {1, 1}, 1).BindTo(screen);
    screen.End();
    EXPECT_TRUE(t.killed());

    // And the runtime's end stops what lives for the run.
    auto other = std::make_unique<Runtime>(Runtime::Options{});
    int runKills = 0;
    Tweens::Of(*other)
        .DelayedCall(
            5, [] {}, other->lifetime())
        .OnKill([&] { ++runKills; });
    // The call was due after 5 s but no frame is stepped, so the kill comes from destroying the
    // runtime.
    other.reset();
    EXPECT_EQ(runKills, 1);
}

// Runs on a runtime of its own for each seed, so that the random sequence starts afresh and two
// traces can be compared.
TEST_F(TweenTest, ShakesAndPunchesReturnToTheStartAndRepeatWithTheSeed) {
    auto trace = [](std::uint64_t seed) {
        Runtime r({.seed = seed});
        Object& o = r.root().CreateChild("o");
        o.SetLocalPosition({1, 2});
        o.SetRotation(10);
        auto& tw = Tweens::Of(r);
        tw.ShakePosition(o, 1, {0.5f, 0.3f});
        tw.ShakeRotation(o, 0.8f, 20);
        tw.PunchScale(o, glm::vec3(0.4f), 0.6f);
        std::vector<float> xs;
        float maxOff = 0;
        // Twelve frames of 0.1 s outlast the longest effect of 1 s, so the checks below see the
        // settled values. They are exact: a shake must not leave a small offset behind.
        for (int i = 0; i < 12; ++i) {
            r.Step(0.1f);
            xs.push_back(o.local().position.x);
            maxOff = std::max(maxOff, glm::length(o.local().position - glm::vec2(1, 2)));
        }
        // Proves that the object did move; otherwise an effect that does nothing would also return
        // to its start.
        EXPECT_GT(maxOff, 0.05f);
        EXPECT_EQ(o.local().position, glm::vec2(1, 2));
        EXPECT_EQ(o.local().rotation, 10.f);
        EXPECT_EQ(o.local().scale, glm::vec3(1));
        return xs;
    };
    EXPECT_EQ(trace(7), trace(7));
    EXPECT_NE(trace(7), trace(8));
}

TEST_F(TweenTest, GameTimeStopsWhilePausedRealTimeRunsOn) {
    Object& other = rt.root().CreateChild("other");
    Tween game = tweens.Move(obj, {1, 0}, 1);
    Tween real = tweens.Move(other, {1, 0}, 1).SetTime(TweenTime::Real);
    // At scale 0 the game tween gets no time while the frames go on; the one set to
    // TweenTime::Real finishes its second.
    rt.SetTimeScale(0);
    Run(2);
    EXPECT_FALSE(game.done());
    EXPECT_EQ(obj.local().position, glm::vec2(0, 0));
    EXPECT_TRUE(real.done());
    EXPECT_EQ(other.local().position, glm::vec2(1, 0));
}

TEST_F(TweenTest, ControlKillCompletePauseAndBackwards) {
    int completes = 0;
    Tween t = tweens.Move(obj, {4, 0}, 1).OnComplete([&] { ++completes; });
    Run(0.3f);
    // Kill(true) jumps to the end value and fires OnComplete. The second call finds the tween
    // ended already and must not fire it again.
    t.Kill(true);
    EXPECT_EQ(obj.local().position, glm::vec2(4, 0));
    EXPECT_EQ(completes, 1);
    t.Kill(true);
    EXPECT_EQ(completes, 1);

    // Paused tweens hold; a kept tween plays back to its start and can be replayed.
    obj.SetLocalPosition({0, 0});
    // Without SetAutoKill(false) the tween would be killed when it ends, and the replays below
    // would have nothing to play.
    Tween kept = tweens.Move(obj, {2, 0}, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Run(0.5f, 0.25f);
    kept.Pause();
    Run(1);
    EXPECT_NEAR(obj.local().position.x, 1, 1e-5f);
    kept.Play();
    Run(1);
    // For a kept tween done and killed differ: it has reached its end but can still be played.
    EXPECT_TRUE(kept.done());
    EXPECT_FALSE(kept.killed());
    kept.PlayBackwards();
    EXPECT_FALSE(kept.done());
    Run(0.5f, 0.25f);
    EXPECT_NEAR(obj.local().position.x, 1, 1e-5f);
    Run(1);
    EXPECT_TRUE(kept.done());
    EXPECT_EQ(obj.local().position.x, 0);
    kept.Restart();
    Run(2);
    EXPECT_EQ(obj.local().position.x, 2);
    EXPECT_EQ(tweens.live(), 1u);  // kept at its end, it waits and is still counted
    kept.Kill();
    // Zero because the kept tween, the last one on obj, was killed just above.
    EXPECT_EQ(tweens.KillTweensOf(obj), 0);
}

// A kept tween that is paused or at its end waits outside the frame's list: it is still counted, plays
// again when asked, and still ends with its target or owner, letting go of what its callbacks hold.
TEST_F(TweenTest, WaitingKeptTweensPlayAgainAndStillEndWithTheirOwners) {
    obj.SetLocalPosition({0, 0});
    Tween kept = tweens.Move(obj, {2, 0}, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(1);
    EXPECT_EQ(tweens.live(), 1u);
    // Starts a tween that had been waiting; the count stays at 1, so it is neither lost nor
    // counted twice.
    kept.PlayBackwards();
    EXPECT_EQ(tweens.live(), 1u);
    Run(1);
    EXPECT_EQ(obj.local().position.x, 0);
    kept.Restart();
    Run(1);
    EXPECT_EQ(obj.local().position.x, 2);
    EXPECT_EQ(tweens.KillTweensOf(obj), 1);
    EXPECT_TRUE(kept.killed());

    Object& panel = rt.root().CreateChild("panel");
    auto held = std::make_shared<int>(0);
    // The callback holds a second reference to the counter, so the use count of 1 at the end shows
    // that the callback itself was destroyed.
    Tween idle = tweens.Scale(panel, 2, 0.2f).SetAutoKill(false).OnComplete([held] { ++*held; });
    Run(0.5f);
    EXPECT_EQ(*held, 1);
    panel.Destroy();
    Run(0.1f);
    EXPECT_TRUE(idle.killed());
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TweenTest, DelayFromAndRelative) {
    obj.SetLocalPosition({1, 1});
    // Relative makes (2, 0) an offset from the start instead of a target.
    Tween t = tweens.Move(obj, {2, 0}, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f, 0.25f);
    EXPECT_EQ(obj.local().position, glm::vec2(1, 1));
    obj.SetLocalPosition({2, 1});  // read when the delay is over
    // One second in total, less the 0.5 s delay, is half of the move: 2 + 0.5 * 2 = 3. Had the
    // start been read on creation, x would be 2.
    Run(0.75f, 0.25f);
    EXPECT_NEAR(obj.local().position.x, 3, 1e-5f);
    Run(1);
    EXPECT_EQ(obj.local().position, glm::vec2(4, 1));

    auto& tint = obj.Add<Tint>();
    // The tint's alpha is already 1, so without From the fade would change nothing to measure. Red
    // must stay at 1, as Fade touches alpha alone.
    tweens.Fade(tint, 1, 1).From(0.f).SetEase(Ease::Linear);
    rt.Step(0.25f);
    EXPECT_NEAR(tint.c.a, 0.25f, 1e-5f);
    EXPECT_EQ(tint.c.r, 1);
}

}  // namespace
}  // namespace engine
