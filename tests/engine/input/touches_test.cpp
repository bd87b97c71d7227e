#include "engine/input/touches.h"

#include "engine/input/input_fixture.h"

namespace engine::input::testing {
namespace {

using TouchFrames = InputTest;

// What the touches read after each frame, as "id:phase@x" strings.
std::vector<std::string> Seen(const Touches& t) {
    static const char* phases[] = {"began", "moved", "still", "ended", "canceled"};
    std::vector<std::string> out;
    for (const Touch& each : t.touches())
        out.push_back(std::to_string(each.id) + ":" + phases[static_cast<int>(each.phase)] + "@" +
                      std::to_string(static_cast<int>(each.position.x)));
    return out;
}

TEST_F(TouchFrames, EachFingerChangesPhaseOnceAFrame) {
    using V = std::vector<std::string>;
    touches.InjectDown(0, {10, 0});
    touches.InjectMove(0, {20, 0});
    touches.InjectUp(0, {30, 0});
    touches.InjectDown(1, {100, 0});
    Frame();
    EXPECT_EQ(Seen(touches), (V{"0:began@10", "1:began@100"}));
    touches.InjectMove(1, {110, 0});
    touches.InjectMove(1, {125, 0});
    Frame();
    // Finger 0's held-back move and lift land together: it ends where it lifted, having moved.
    EXPECT_EQ(Seen(touches), (V{"0:ended@30", "1:moved@125"}));
    EXPECT_EQ(touches.Find(0)->delta, glm::vec2(20, 0));
    EXPECT_EQ(touches.Find(1)->delta, glm::vec2(25, 0));
    EXPECT_EQ(touches.Find(1)->startPosition, glm::vec2(100, 0));
    EXPECT_EQ(touches.pointerPosition(), glm::vec2(125, 0));
    Frame();
    EXPECT_EQ(Seen(touches), (V{"1:still@125"}));
    touches.SendBackground();
    touches.InjectDown(2, {5, 0});  // no touches reach an app in the background
    Frame();
    EXPECT_EQ(Seen(touches), (V{"1:canceled@125"}));
    touches.SendForeground();
    Frame();
    EXPECT_EQ(Seen(touches), V{});
    EXPECT_FALSE(touches.inBackground());
}

}  // namespace
}  // namespace engine::input::testing
