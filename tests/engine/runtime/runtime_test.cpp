/*
 * Runs a small component inside a complete runtime to check that its message subscription and its
 * routine work while it lives and are gone once it is destroyed. A second test builds two runtimes
 * one after the other and expects the same frame count, object count and random numbers from each.
 */
#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/routines/routine.h"

namespace engine {
namespace {

struct Ping {
    int n = 0;
};

// Listens for pings and counts them in a routine that waits for each next one.
class Listener : public Component {
public:
    int heard = 0;
    int awaited = 0;
    bool destroyOnPing = false;

protected:
    void OnCreate() override {
        Receive<Ping>().Subscribe(*this, [this](const Ping& p) {
            heard += p.n;
            // Destroys the component from inside its own handler, while the broker is still
            // delivering.
            if (destroyOnPing) object().Destroy();
        });
        Start(WaitForPings());
    }
    Routine WaitForPings() {
        for (;;) {
            co_await Seconds(0.1f);
            ++awaited;
        }
    }
};

TEST(Runtime, ServicesAreBoundToComponentsAndEndWithThem) {
    log::SetQuiet(true);
    Runtime rt({});
    auto& l = rt.root().CreateChild("ear").Add<Listener>();
    rt.broker().Publish(Ping{2});
    EXPECT_EQ(l.heard, 2);
    for (int i = 0; i < 30; ++i) rt.Step(1 / 60.f);
    EXPECT_EQ(l.awaited, 5);  // half a second of tenth-second waits
    EXPECT_GT(rt.broker().live(), 0u);
    EXPECT_EQ(rt.routines().live(), 1u);

    l.destroyOnPing = true;
    rt.broker().Publish(Ping{1});  // the listener destroys itself inside the publish
    // Sent before any step, when the listener is already destroyed; it must reach nobody.
    rt.broker().Publish(Ping{1});
    rt.Step(1 / 60.f);
    EXPECT_EQ(rt.broker().live(), 0u);
    EXPECT_EQ(rt.routines().live(), 0u);
    EXPECT_EQ(rt.tree().objectCount(), 0u);
}

TEST(Runtime, ARestartStartsFromNothing) {
    log::SetQuiet(true);
    for (int run = 0; run < 2; ++run) {
        Runtime rt({.seed = 7});
        rt.root().CreateChild("ear").Add<Listener>();
        int first = rt.random().Range(0, 1000000);
        rt.Step(1 / 60.f);
        EXPECT_EQ(rt.time().frame, 1u);
        // Only "ear" is counted; the root is not.
        EXPECT_EQ(rt.tree().objectCount(), 1u);
        // Holds only while nothing in the runtime or the listener draws from this generator before
        // the test does.
        EXPECT_EQ(first, Random(7).Range(0, 1000000)) << "the same seed gives the same numbers in every run";
    }
}

}  // namespace
}  // namespace engine
