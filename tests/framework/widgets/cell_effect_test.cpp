/*
 * Presses and releases a CellEffect whose curves and durations are fixed here, and checks which
 * callback comes and when: a press-in of 0.2 s, a release of 0.3 s, then click or failed. The
 * callbacks append to a list that the tests watch while stepping frames of 0.05 s. The other tests
 * check how GridLayoutScaler blends cell size and spacing between two screen ratios.
 */
#include "framework/widgets/cell_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/grid_layout.h"
#include "framework/scene_fixture.h"
#include "framework/widgets/grid_layout_scaler.h"

namespace framework {
namespace {

struct CellFixture : testing::SceneFixture {
    engine::Object* cell = nullptr;
    CellEffect* effect = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        // Has to run first, as it creates the World object that the cell is placed under.
        SceneFixture::SetUp();
        cell = &world().CreateChild("cell");
        effect = &cell->Add<CellEffect>();
        // The press-in shrinks the cell from 1 to 0.8, and the release starts from that 0.8 and
        // grows past 1 to 1.1, so the direction of the scale tells which animation is playing.
        effect->curveElasticIn = engine::Curve::Linear({{0, 1}, {1, 0.8f}});
        effect->curveElasticBack = engine::Curve::Linear({{0, 0.8f}, {1, 1.1f}});
        effect->durationIn = 0.2f;
        effect->durationBack = 0.3f;
        effect->clickedAction = [this] { heard.push_back("click"); };
        effect->clickedFailedAction = [this] { heard.push_back("failed"); };
        Frame(0.05f);
    }
    void Down(glm::vec2 at) {
        engine::input::PointerEvent e;
        e.position = at;
        effect->OnPointerDown(e);
    }
    void Up(glm::vec2 at, glm::vec2 delta) {
        engine::input::PointerEvent e;
        e.position = at;
        e.delta = delta;
        effect->OnPointerUp(e);
    }
    /// Steps frames of 0.05 s until something is heard; returns how many it took (or -1).
    int FramesUntilHeard(int limit = 40) {
        // An entry left over from before would end the wait after one frame, so callers clear the
        // list first.
        for (int i = 1; i <= limit; ++i) {
            Frame(0.05f);
            if (!heard.empty()) return i;
        }
        return -1;
    }
};

TEST_F(CellFixture, SlidingAwayMoreThanElevenPixelsWhileMovingFails) {
    struct Case {
        glm::vec2 up, delta;
        const char* heard;
    };
    // The distance is measured in a straight line from (100, 200): (108, 208) is the root of 64 +
    // 64, about 11.3, though neither axis moves more than 8. Failing takes both a distance above
    // 11 and a delta that is not zero.
    const Case cases[] = {
        {{111, 200}, {3, 0}, "click"},   // 11 px: still a click
        {{112, 200}, {3, 0}, "failed"},  // 12 px, moving
        {{112, 200}, {0, 0}, "click"},   // 12 px, at rest
        {{108, 208}, {0, 1}, "failed"},  // 11.3 px on a slant, moving
        {{100, 200}, {5, 5}, "click"},   // moving, but back where it went down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.up.x) + "," + std::to_string(c.up.y));
        heard.clear();
        Down({100, 200});
        Up(c.up, c.delta);
        // Waiting for the callback also lets the release play out; the next case's press would be
        // ignored during it.
        ASSERT_GT(FramesUntilHeard(), 0);
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    }
}

TEST_F(CellFixture, ReleaseWaitsForThePressInAndIgnoresPressesWhileItPlays) {
    Down({50, 50});
    EXPECT_FLOAT_EQ(cell->local().scale.x, 1.f) << "the press-in starts on its curve at once";
    Up({50, 50}, {0, 0});
    // The press-in runs its 0.2 s out (scale going down), then the release its 0.3 s (going up past 1).
    std::vector<float> scales;
    int frames = 0;
    while (heard.empty() && frames < 40) {
        Frame(0.05f);
        ++frames;
        scales.push_back(cell->local().scale.x);
        // Six frames are 0.3 s, so the 0.2 s press-in is over and the release is running. The
        // second release lies 40 px away and is moving, so it would be heard as failed if it were
        // accepted.
        if (frames == 6) {  // during the release: a second press and release are ignored
            EXPECT_TRUE(effect->releasing());
            Down({50, 50});
            Up({90, 50}, {4, 0});
            EXPECT_FALSE(effect->pressingIn());
        }
    }
    // The two animations add up to 0.5 s, or ten frames; the bounds accept ten to twelve, with a
    // small margin for float rounding.
    EXPECT_GE(frames * 0.05f, 0.5f - 1e-4f) << "both animations played out before the callback";
    EXPECT_LE(frames * 0.05f, 0.6f + 1e-4f);
    EXPECT_LT(scales[1], scales[0]);
    EXPECT_GT(scales.back(), 1.f);
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    // Another 1 s, twice the length of both animations, so a late callback would have shown.
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    EXPECT_EQ(heard, std::vector<std::string>{"click"}) << "the ignored release heard nothing";

    // Released again after it all ended: heard again.
    Down({50, 50});
    Up({50, 50}, {0, 0});
    // Removes the first click. Clearing after Up loses nothing, because the new callback comes
    // only once the animations have played.
    heard.clear();
    EXPECT_GT(FramesUntilHeard(), 0);
}

TEST_F(CellFixture, DeactivatingTheCellStopsItsAnimations) {
    Down({0, 0});
    Up({0, 0}, {0, 0});
    Frame(0.05f);
    cell->SetActive(false);
    // Switching the cell on again must not resume what the deactivation stopped.
    cell->SetActive(true);
    EXPECT_FALSE(effect->pressingIn());
    EXPECT_FALSE(effect->releasing());
    EXPECT_EQ(FramesUntilHeard(20), -1);
    Down({0, 0});
    Up({0, 0}, {0, 0});
    EXPECT_GT(FramesUntilHeard(), 0) << "a fresh press works again";
}

TEST(GridLayoutScaler, FollowsTheScreenShapeBetweenTheTwoRates) {
    struct Case {
        float startRate, maxRate, ratio, k;
    };
    // k is how far the ratio lies from the smaller rate to the larger, held within 0 and 1,
    // whichever of the two is the start rate. With 0.75 and 0.5, a ratio of 0.55 gives 0.05 / 0.25
    // = 0.2.
    const Case cases[] = {
        {0.5f, 0.75f, 0.40f, 0}, {0.5f, 0.75f, 0.50f, 0},    {0.5f, 0.75f, 0.625f, 0.5f},
        {0.5f, 0.75f, 0.75f, 1}, {0.5f, 0.75f, 0.9f, 1},                              // rates in rising order
        {0.75f, 0.5f, 0.40f, 0}, {0.75f, 0.5f, 0.55f, 0.2f}, {0.75f, 0.5f, 0.9f, 1},  // the other way round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startRate) + " " + std::to_string(c.maxRate) + " at " + std::to_string(c.ratio));
        GridLayoutScaler s;
        s.startSize = {100, 120};
        s.maxSize = {140, 160};
        s.startSpace = {10, 20};
        s.maxSpace = {30, 20};
        s.startRate = c.startRate;
        s.maxRate = c.maxRate;
        GridScale g = s.ScaleFor(c.ratio);
        // At k = 0.5 the width is 100 + 40 * 0.5 = 120. The vertical spacing is 20 at both ends,
        // so it stays 20 for every k.
        EXPECT_NEAR(g.cellSize.x, 100 + 40 * c.k, 1e-3f);
        EXPECT_NEAR(g.cellSize.y, 120 + 40 * c.k, 1e-3f);
        EXPECT_NEAR(g.spacing.x, 10 + 20 * c.k, 1e-3f);
        EXPECT_NEAR(g.spacing.y, 20, 1e-3f);
    }
}

TEST_F(CellFixture, GridLayoutScalerSetsItsGridWhenCreated) {
    runtime.SetScreen({768, 1024});  // 0.75: the wide end
    auto grid = engine::Object::Make("grid");
    auto& layout = grid->Add<engine::ui::GridLayout>();
    auto& scaler = grid->Add<GridLayoutScaler>();
    scaler.startSize = {100, 100};
    scaler.maxSize = {150, 150};
    scaler.maxSpace = {12, 12};
    scaler.startRate = 9.f / 19.5f;
    scaler.maxRate = 0.75f;
    // The scaler is filled in before its grid joins the scene, because it applies its values
    // during this call; no frame is stepped before the checks. The screen ratio equals maxRate, so
    // the grid gets the full maximum size and spacing.
    world().AddChild(std::move(grid));
    EXPECT_EQ(layout.cellSize, glm::vec2(150, 150));
    EXPECT_EQ(layout.spacing, glm::vec2(12, 12));
}

}  // namespace
}  // namespace framework
