/*
 * Loads a TweenPlayer from authored nodes through its schema and checks how its tweens run when
 * asked for by id. ReadAll fills a player that no object owns yet, Finish then runs on the load
 * context, and only after that is the player added to its object. From there Step moves time on,
 * and the results are read from two transforms and from a counter that an authored callback
 * raises.
 */
#include "engine/anim/tween_player.h"

#include <gtest/gtest.h>

#include "engine/anim/node_builders.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using namespace testing_nodes;

// Receives the authored onComplete entry ".:Counter.Hit"; Describe registers Hit under the name
// that entry uses.
class Counter : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    static void Describe(auto& s) { s.Action("Hit", &Counter::Hit); }
};

TEST(TweenPlayerTest, AuthoredTweensPlayByIdForwardBackwardAndRewound) {
    Runtime rt{{}};
    rt.types().Register<TweenPlayer>("TweenPlayer").Register<Counter>("Counter");
    Object& obj = rt.root().CreateChild("button");
    Object& icon = obj.CreateChild("icon");
    auto& counter = obj.Add<Counter>();
    auto player = std::make_unique<TweenPlayer>();
    LoadContext ctx(&rt, rt.types());
    ctx.self = &obj;
    rt.types()
        .Find("TweenPlayer")
        ->schema->ReadAll(player.get(),
                          M({{"tweens", L({M({{"id", S("grow")},
                                              {"property", S("scale")},
                                              {"target", S("icon")},
                                              {"from", S("0.5")},
                                              {"to", S("2")},
                                              {"duration", S("1")},
                                              {"ease", S("Linear")},
                                              {"onComplete", L({S(".:Counter.Hit")})}}),
                                           M({{"id", S("spin")},
                                              {"property", S("rotation")},
                                              {"to", S("90")},
                                              {"duration", S("0.5")},
                                              {"autoPlay", S("true")}})})}}),
                          ctx, "TweenPlayer");
    ctx.Finish();
    auto& p = static_cast<TweenPlayer&>(obj.AddComponent(std::move(player)));

    // One second covers the 0.5 s autoPlay tween. The icon must still be at scale 1: "grow" has a
    // "from" value but may not write it before it plays.
    rt.Step(1);
    EXPECT_EQ(obj.local().rotation, 90);  // played on its own
    EXPECT_EQ(icon.local().scale, glm::vec3(1));

    p.Play("grow");
    rt.Step(0.5f);
    // Halfway through a linear 0.5 to 2: 0.5 + 0.5 * 1.5 = 1.25.
    EXPECT_NEAR(icon.local().scale.x, 1.25f, 1e-5f);
    rt.Step(1);
    EXPECT_EQ(icon.local().scale, glm::vec3(2));
    EXPECT_EQ(counter.hits, 1);
    p.PlayBackwards("grow");
    rt.Step(2);
    EXPECT_EQ(icon.local().scale, glm::vec3(0.5f));
    p.Play("grow");
    rt.Step(2);
    // The count was 1 before the backward run, so the backward and the second forward run add one
    // hit between them.
    EXPECT_EQ(counter.hits, 2);
    // Rewind writes the start value at once, with no Step in between.
    p.Rewind("grow");
    EXPECT_EQ(icon.local().scale, glm::vec3(0.5f));
    EXPECT_THROW(p.Play("shrink"), UsageError);
    // Kept, they wait without costing a frame until played again, and end when the player goes.
    Tween grow = p.Get("grow");
    EXPECT_EQ(Tweens::Of(rt).live(), 2u);  // kept until the player goes
    obj.Destroy();
    EXPECT_EQ(Tweens::Of(rt).live(), 0u);
    EXPECT_TRUE(grow.killed());
}

}  // namespace
}  // namespace engine
