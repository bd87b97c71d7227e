// The arithmetic of the hidden-object screens: item order, tap names, and the bounds, springs and fits of
// the two cameras.
#include <gtest/gtest.h>

#include "modes/finding/cam_controller.h"
#include "modes/finding/camera_controller.h"
#include "modes/finding/finding_game_root_script.h"

namespace modes {
namespace {

TEST(OrderItems, TutorialItemsFirstInListOrderThenByTheirRandomKeysCutToTheLimit) {
    const std::vector<bool> tutorial{false, true, false, true, false};
    const std::vector<float> randoms{0.9f, 0.5f, 0.1f, 0.0f, 0.5f};
    EXPECT_EQ(OrderItems(tutorial, randoms, 10), (std::vector<std::size_t>{1, 3, 2, 4, 0}));
    EXPECT_EQ(OrderItems(tutorial, randoms, 3), (std::vector<std::size_t>{1, 3, 2}));
    EXPECT_EQ(OrderItems({false, false}, {0.5f, 0.5f}, 10), (std::vector<std::size_t>{0, 1})) << "stable on ties";
}

TEST(BigMapItemName, DropsEveryItemTag) {
    EXPECT_EQ(BigMapItemName("_Item_kite"), "kite");
    EXPECT_EQ(BigMapItemName("kite"), "kite");
    EXPECT_EQ(BigMapItemName("_Item_a_Item_b"), "ab");
}

TEST(CameraSizes, RestingSizeFitsThePlayAreasWidthWithinLimits) {
    EXPECT_NEAR(RestingCameraSize({1080, 2340}), 6.93f, 0.01f);
    EXPECT_FLOAT_EQ(RestingCameraSize({1080, 1920}), 6) << "5.69 is raised to 6";
    EXPECT_FLOAT_EQ(RestingCameraSize({768, 1024}), 6);
}

TEST(CameraBounds, ShrinkToTheCentreAtRestAndOpenAsTheViewZoomsIn) {
    const glm::vec2 screen{1080, 2340};
    const float rest = RestingCameraSize(screen);
    const glm::vec2 gap = VerticalGap(0, screen);
    const ViewBox atRest = CameraBounds(rest, rest, gap, 0, screen);
    EXPECT_FLOAT_EQ(atRest.min.x, 0);
    EXPECT_FLOAT_EQ(atRest.max.x, 0);
    EXPECT_NEAR(atRest.min.y, 0, 1e-5f);
    const ViewBox half = CameraBounds(rest / 2, rest, gap, 0, screen);
    EXPECT_FLOAT_EQ(half.max.x, 1.6f);
    // At half the size the view shows half as much: its edge stays on the play area's edge.
    EXPECT_NEAR(half.max.x + rest / 2 * screen.x / screen.y, kPlayHalfWidth, 1e-4f);
    EXPECT_GT(half.max.y, 0);
    EXPECT_LT(half.min.y, 0);
}

TEST(SoftClamp, InsideStaysOutsideMovesAPartOfTheWayBack) {
    EXPECT_FLOAT_EQ(SoftClamp(0.5f, -1, 1, 0.15f), 0.5f);
    EXPECT_FLOAT_EQ(SoftClamp(3, -1, 1, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(SoftClamp(-3, -1, 1, 0.25f), -2.5f);
    EXPECT_FLOAT_EQ(SoftClamp(3, 0, 0, 1), 0) << "a rate of 1 snaps";
}

TEST(ZoomSpring, PullsBackIntoHalfToAllOfTheRestingSize) {
    EXPECT_FLOAT_EQ(ZoomSpring(4, 6), 4) << "inside the range it stays";
    EXPECT_NEAR(ZoomSpring(7, 6), 6.4f, 1e-5f);
    EXPECT_FLOAT_EQ(ZoomSpring(6.0005f, 6), 6) << "snaps once close";
    EXPECT_NEAR(ZoomSpring(2, 6), 2.6f, 1e-5f);
    EXPECT_FLOAT_EQ(ZoomSpring(2.9995f, 6), 3);
}

TEST(PinchSize, FollowsTheFingersWithinThePinchLimits) {
    EXPECT_FLOAT_EQ(PinchSize(6, 100, 200, 6), 3);
    EXPECT_FLOAT_EQ(PinchSize(6, 100, 1000, 6), 2.4f) << "0.4 of the resting size at most in";
    EXPECT_FLOAT_EQ(PinchSize(6, 100, 10, 6), 6.6f) << "1.1 of it at most out";
}

TEST(MapCoverSize, TheLimitingSideOfTheMapFillsTheWindow) {
    // A map 25.6 x 17.2 seen through a window 7 x 9 at size 6: the window is the narrower, so the map's
    // height fills it.
    EXPECT_FLOAT_EQ(MapCoverSize({25.6f, 17.2f}, {7, 9}, 6), 6 * 17.2f / 9);
    // A window wider than the map's shape: the width fills it.
    EXPECT_FLOAT_EQ(MapCoverSize({10, 20}, {8, 4}, 6), 6 * 10.f / 8);
}

TEST(MapBackPoint, KeepsTheWindowOnTheMap) {
    bool clamped = true;
    EXPECT_EQ(MapBackPoint({1, -1}, {20, 10}, {6, 8}, clamped), glm::vec2(1, -1));
    EXPECT_FALSE(clamped);
    EXPECT_EQ(MapBackPoint({9, -3}, {20, 10}, {6, 8}, clamped), glm::vec2(7, -1));
    EXPECT_TRUE(clamped);
    EXPECT_EQ(MapBackPoint({3, 2}, {4, 4}, {6, 8}, clamped), glm::vec2(0, 0)) << "a small map centres";
}

TEST(MapHintTarget, StopsAtTheMapsEdge) {
    EXPECT_EQ(MapHintTarget({2, 1}, {20, 10}, {6, 8}), glm::vec2(2, 1));
    EXPECT_EQ(MapHintTarget({9.5f, -4.5f}, {20, 10}, {6, 8}), glm::vec2(7, -1));
}

}  // namespace
}  // namespace modes
