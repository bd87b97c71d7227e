/*
 * Checks animation clips from the curve formula up to playback on scene objects. Curves are
 * evaluated on their own first. The fixture then builds a player object with a child named icon,
 * and clips are loaded from node trees, added to the ClipPlayer and started by name. Stepping the
 * runtime moves the clip on, writes curve values and sprites to the child, and fires the events
 * passed on the way to a listener and to named component actions. The Bell component on the child
 * records what arrives.
 */
#include "engine/anim/clip.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_source.h"

#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/node_builders.h"
#include "engine/anim/tween.h"
#include "engine/render/animatable.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using namespace testing_nodes;

// Receives each kind of output a clip has here: the alpha curve arrives through Colored, sprite
// frames through SpriteTarget, and event calls through the two actions.
class Bell : public Component, public Colored, public SpriteTarget {
public:
    int rings = 0;
    float lastArg = 0;
    glm::vec4 c{1};
    render::SpritePtr sprite;
    void Ring() { ++rings; }
    void RingWith(float v) { lastArg = v; }
    glm::vec4 GetColor() const override { return c; }
    void SetColor(glm::vec4 v) override { c = v; }
    void SwapSprite(const render::SpritePtr& s) override { sprite = s; }
    // Makes the methods callable by text, so an event can name "icon:Bell.Ring". The strings must
    // match those used in clip data.
    static void Describe(auto& s) { s.Action("Ring", &Bell::Ring).Action("RingWith", &Bell::RingWith); }
};

TEST(CurveTest, EvaluatesEachMode) {
    struct Case {
        Curve curve;
        float t, expected;
    };
    // Four-number keys hold time, value, incoming and outgoing tangent. For the explicit tangents
    // at 0.5, the cubic gives 0.5 * 1 for the end value plus 0.125 * 2 for the outgoing slope,
    // which is 0.75. A step curve takes the new value exactly at its key: 3 at 0.99, 5 at 1.
    const std::vector<Case> cases = {
        {Curve::Linear({{0, 0}, {2, 4}}), 0.5f, 1},
        {Curve::Linear({{0, 0}, {2, 4}}), -1, 0},  // holds the first value before
        {Curve::Linear({{0, 0}, {2, 4}}), 3, 4},   // and the last after
        {Curve::Linear({{0, 0}, {1, 2}, {2, 0}}), 1.5f, 1},
        {Curve::Smooth({{0, 0}, {1, 1}}), 0.5f, 0.5f},       // flat ends: symmetric S
        {Curve::Smooth({{0, 0}, {1, 1}}), 0.25f, 0.15625f},  // 3s^2 - 2s^3
        {Curve::Smooth({{0, 0}, {1, 1}, {2, 0}}), 1, 1},
        {Curve::Step({{0, 3}, {1, 5}}), 0.99f, 3},
        {Curve::Step({{0, 3}, {1, 5}}), 1, 5},
        {Curve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},                  // explicit tangents
        {Curve({{1, 1, 0, 0}, {0, 0, 0, 1}}, Curve::Mode::Tangents), 0, 0},  // keys get sorted
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(cases[i].curve.Evaluate(cases[i].t), cases[i].expected, 1e-5f) << "case " << i;
}

class ClipTest : public ::testing::Test {
protected:
    ClipTest() {
        // The names registered here are those that clip data uses to address a component, as in
        // "Bell.RingWith".
        rt.types().Register<Bell>("Bell").Register<ClipPlayer>("ClipPlayer");
        child.Add<Bell>();
    }
    // The order of these members matters: each reference below is initialised from the one above
    // it, and all point into rt.
    Runtime rt{{}};
    Object& obj = rt.root().CreateChild("player");
    Object& child = obj.CreateChild("icon");
    ClipPlayer& player = obj.Add<ClipPlayer>();

    // One second long: scale.x runs evenly from 1 to 3, and alpha jumps from 0 to 1 at 0.5. The
    // events are out of time order on purpose, and the one at 1 has no name, so listeners see it
    // as an empty string.
    Clip Load() {
        return LoadClip(M({
            {"name", S("pop")},
            {"curves", L({M({{"path", S("icon")},
                             {"property", S("scale.x")},
                             {"mode", S("linear")},
                             {"keys", L({L({S("0"), S("1")}), L({S("1"), S("3")})})}}),
                          M({{"path", S("icon")},
                             {"property", S("alpha")},
                             {"mode", S("step")},
                             {"keys", L({L({S("0"), S("0")}), L({S("0.5"), S("1")})})}})})},
            {"events", L({M({{"time", S("0.3")}, {"name", S("mid")}, {"call", S("icon:Bell.Ring")}}),
                          M({{"time", S("0")}, {"name", S("start")}}),
                          M({{"time", S("1")}, {"call", S("icon:Bell.RingWith")}, {"arg", S("2.5")}})})},
        }));
    }
};

TEST_F(ClipTest, LoadsAndPlaysCurvesOnChildren) {
    Clip c = Load();
    EXPECT_EQ(c.Length(), 1);
    EXPECT_EQ(c.events.front().name, "start");  // sorted by time
    player.AddClip(std::move(c));
    player.Play("pop");
    // At 0.25 the scale is 1 + 2 * 0.25 = 1.5, and alpha still holds its first key.
    rt.Step(0.25f);
    auto& bell = *child.Get<Bell>();
    EXPECT_NEAR(child.local().scale.x, 1.5f, 1e-5f);
    EXPECT_EQ(bell.c.a, 0);
    EXPECT_NEAR(player.normalizedTime(), 0.25f, 1e-5f);
    rt.Step(0.5f);
    EXPECT_EQ(bell.c.a, 1);
    // The time would be 1.25, past the end. A clip that does not loop stops on its last values, so
    // scale.x is exactly 3.
    rt.Step(0.5f);
    EXPECT_EQ(child.local().scale.x, 3);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.isPlaying());

    EXPECT_THROW(LoadClip(M({{"curves", L({M({{"property", S("wobble")}, {"keys", L({})}})})}})), ContentError);
    // A misspelt key must be refused; ignoring it would hide the mistake from whoever wrote the
    // clip.
    EXPECT_THROW(LoadClip(M({{"lenght", S("1")}})), ContentError);
}

TEST_F(ClipTest, EventsFireOncePerPassEvenWhenAFrameSkipsThem) {
    Clip c = Load();
    c.loop = true;
    player.AddClip(std::move(c));
    std::vector<std::string> seen;
    player.OnEvent([&](const ClipEvent& e) { seen.push_back(e.name); });
    auto& bell = *child.Get<Bell>();

    player.Play("pop");
    for (int i = 0; i < 5; ++i) rt.Step(0.05f);  // 0.25: only the start
    EXPECT_EQ(seen, std::vector<std::string>{"start"});
    // Time goes from 0.25 to 0.35. The event at 0.3 falls on no frame, so it must fire because it
    // was passed, not because it was met.
    rt.Step(0.1f);  // crosses 0.3
    EXPECT_EQ(bell.rings, 1);
    rt.Step(2.05f);  // 2.4: the rest of loop one, all of loop two, loop three up to 0.4
    // At each wrap the unnamed event at 1 comes before the start event of the next pass. One mid
    // in each of three passes gives the three rings.
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "mid", "", "start", "mid", "", "start", "mid"}));
    EXPECT_EQ(bell.rings, 3);
    EXPECT_EQ(bell.lastArg, 2.5f);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(ClipTest, AListenerMayStopTheClipOrDestroyTheObject) {
    Clip c = Load();
    player.AddClip(c);
    c.name = "other";
    player.AddClip(c);
    std::vector<std::string> seen;
    player.OnEvent([&](const ClipEvent& e) {
        seen.push_back(player.current() + ":" + e.name);
        // The check on the current clip is needed: "other" has a mid event too and would otherwise
        // restart itself whenever it got there.
        if (e.name == "mid" && player.current() == "pop") player.Play("other");
    });
    player.Play("pop");
    rt.Step(2);  // "mid" switches clips: the old pass stops there
    EXPECT_EQ(seen, (std::vector<std::string>{"pop:start", "pop:mid"}));
    rt.Step(2);
    EXPECT_EQ(seen.back(), "other:");
    // Both clips carry the Ring call on mid, yet the bell rings once. The listener runs before the
    // call, so switching clips there also drops the call of the event being handled.
    EXPECT_EQ(child.Get<Bell>()->rings, 1);

    Object& doomed = rt.root().CreateChild("doomed");
    auto& p = doomed.Add<ClipPlayer>();
    p.AddClip(Load());
    int count = 0;
    p.OnEvent([&](const ClipEvent&) {
        ++count;
        // Destroys the object that owns the player while it is still firing events. The first
        // event must be the last one heard, both in this step and in the next.
        doomed.Destroy();
    });
    p.Play("pop");
    rt.Step(2);
    rt.Step(2);
    EXPECT_EQ(count, 1);
}

TEST_F(ClipTest, FrameAnimationsSwapSprites) {
    std::vector<render::SpritePtr> frames;
    for (const char* a : {"a", "b", "c"}) {
        auto s = std::make_shared<render::Sprite>();
        s->address = a;
        frames.push_back(s);
    }
    // Three frames at 10 per second last 0.3 s. At 0.15 the second frame shows, at 0.25 the third.
    player.AddClip(Clip::Frames("walk", frames, 10, true, "icon"));
    // Frames named in content resolve through the runtime's lookup.
    struct OneSprite : render::SpriteSource {
        render::SpritePtr b;
        render::SpritePtr FindSprite(const std::string& address) override { return address == "b" ? b : nullptr; }
    };
    auto source = std::make_shared<OneSprite>();
    source->b = frames[1];
    rt.Slot<render::SpriteSources>().Set(source);
    // LoadClip is given no runtime, so it can only keep the addresses; the source set above is
    // what turns them into sprites later.
    player.AddClip(
        LoadClip(M({{"name", S("named")},
                    {"sprites", L({M({{"path", S("icon")}, {"fps", S("4")}, {"frames", L({S("x"), S("b")})}})})}})));
    auto& bell = *child.Get<Bell>();
    player.Play("walk");
    rt.Step(0.15f);
    EXPECT_EQ(bell.sprite->address, "b");
    rt.Step(0.1f);
    EXPECT_EQ(bell.sprite->address, "c");
    rt.Step(0.1f);  // 0.35 wraps to 0.05
    EXPECT_EQ(bell.sprite->address, "a");
    player.Play("named");
    EXPECT_EQ(bell.sprite->address, "a");  // "x" is unknown: nothing swapped
    // 0.3 s at 4 frames per second is 1.2, so the second frame shows.
    rt.Step(0.3f);
    EXPECT_EQ(bell.sprite->address, "b");
    // Two frames at 4 per second make 0.5 s: a frame whose sprite is unknown still takes up its
    // time.
    EXPECT_EQ(player.Find("named")->Length(), 0.5f);
}

}  // namespace
}  // namespace engine
