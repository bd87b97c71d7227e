#include "engine/window/window.h"

#include <gtest/gtest.h>

namespace engine::window {
namespace {

TEST(Window, FitPortraitUsesMostOfTheHeightAndNeverExceedsTheDesktop) {
    struct Case {
        glm::ivec2 usable, expected;
    } cases[] = {
        {{1920, 1040}, {526, 936}},  // landscape desktop: 90% of the height, 9:16
        {{400, 1040}, {360, 640}},   // narrow: the width limits
        {{1080, 1920}, {972, 1728}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitPortrait(c.usable), c.expected) << c.usable.x << "x" << c.usable.y;
}

TEST(Window, HeadlessWindowHasTheAskedPixelSize) {
    Window w({.title = "test", .size = {90, 160}, .headless = true});
    EXPECT_EQ(w.pixelSize(), glm::ivec2(90, 160));
    EXPECT_FLOAT_EQ(w.pixelDensity(), 1.f);
    RawEventQueue q;
    w.PumpEvents(q);  // nothing from an offscreen window that must break
    EXPECT_FALSE(w.minimised());
}

}  // namespace
}  // namespace engine::window
