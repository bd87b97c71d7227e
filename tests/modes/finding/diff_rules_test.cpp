// The arithmetic of the spot-the-difference screen: pan limits, pinch, marker size and progress.
#include "modes/finding/diff_rules.h"

#include <gtest/gtest.h>

namespace modes {
namespace {

struct PanCase {
    glm::vec2 asked;
    float scale;
    glm::vec2 kept;
};

TEST(DiffRules, PanStaysInsideThePictureForItsZoom) {
    const PanCase cases[] = {
        {{2, 1}, 0.5f, {0, 0}},           // at rest the copy cannot leave the centre
        {{-9, 9}, 1.0f, {-3.1f, 1.7f}},   // fully zoomed: half of the picture's spare width and height
        {{1, -0.5f}, 1.0f, {1, -0.5f}},   // inside the limits nothing moves
        {{9, 9}, 0.75f, {1.55f, 0.85f}},  // halfway: half the limits
        {{9, 9}, 0.4f, {0, 0}},           // below rest (a shrinking tween) is still centred
    };
    for (const auto& c : cases) {
        glm::vec2 kept = ClampCopyPosition(c.asked, c.scale);
        EXPECT_NEAR(kept.x, c.kept.x, 1e-5f) << "scale " << c.scale;
        EXPECT_NEAR(kept.y, c.kept.y, 1e-5f) << "scale " << c.scale;
    }
}

TEST(DiffRules, PinchFollowsTheFingersWithinTheZoomRange) {
    EXPECT_FLOAT_EQ(PinchScale(0.5f, 300, 200), 0.75f);
    EXPECT_FLOAT_EQ(PinchScale(0.5f, 900, 100), kDiffMaxScale);
    EXPECT_FLOAT_EQ(PinchScale(0.8f, 10, 200), kDiffMinScale);
    // Two fingers pressed at one point give no distance to compare with: the zoom stays.
    EXPECT_FLOAT_EQ(PinchScale(0.7f, 120, 0), 0.7f);
}

TEST(DiffRules, FoundMarkerCoversTheLargerSideOfTheDifference) {
    EXPECT_FLOAT_EQ(DiffMarkerScale({120, 80}), 1.2f);
    EXPECT_FLOAT_EQ(DiffMarkerScale({60, 150}), 1.5f);
}

TEST(DiffRules, ProgressIsTheShareFoundAndEmptyWithNothingToFind) {
    EXPECT_FLOAT_EQ(ProgressOf(2, 5), 0.4f);
    EXPECT_FLOAT_EQ(ProgressOf(5, 5), 1.0f);
    EXPECT_FLOAT_EQ(ProgressOf(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(ProgressOf(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(ProgressOf(7, 5), 1.0f);
}

TEST(DiffRules, SliderClimbsSteadilyAndDropsAtOnce) {
    float shown = 0;
    for (int frame = 0; frame < 60; ++frame) shown = StepProgressSlider(shown, 0.6f, 1.0f / 60);
    EXPECT_NEAR(shown, kProgressRisePerSecond, 1e-4f) << "one second climbs 0.2";
    for (int frame = 0; frame < 600; ++frame) shown = StepProgressSlider(shown, 0.6f, 1.0f / 60);
    EXPECT_FLOAT_EQ(shown, 0.6f) << "never past the progress";
    EXPECT_FLOAT_EQ(StepProgressSlider(0.6f, 0.2f, 1.0f / 60), 0.2f);
}

}  // namespace
}  // namespace modes
