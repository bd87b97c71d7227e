/*
 * Checks where row, column and grid layouts put their children, and how a size fitter works
 * together with a column. Each parameterised case sets up one group, adds equal children, runs a
 * frame and compares every child's centre and size with hand-computed numbers. The final test lets
 * a list grow with its items and checks that one frame is enough for both the size and the
 * positions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/box_layout.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using uitest::UiFixture;

struct LayoutCase {
    const char* name;
    glm::vec2 groupSize;
    std::function<void(Object& group)> setup;
    int children;
    // The origin is the middle of the group with y upwards, so in a 400x100 group the upper left
    // corner is (-200, 50). There must be one entry for each child.
    std::vector<glm::vec4> expected;  // each child's centre (group space, group pivot at its centre) and size
};

class UiLayoutGroups : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiLayoutGroups, PlacesChildren) {
    const LayoutCase& c = GetParam();
    UiFixture ui;
    Object& group = ui.Widget("group", {0, 0}, c.groupSize);
    c.setup(group);
    std::vector<RectTransform*> kids;
    for (int i = 0; i < c.children; ++i)
        kids.push_back(ui.Widget(group, "c" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {50, 40})
                           .Get<RectTransform>());
    ui.Frame();
    ASSERT_EQ(c.expected.size(), kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        Rect r = kids[i]->rect();
        // The local position is where the pivot lies and the rectangle is relative to the pivot.
        // Their sum is the centre, whatever pivot or anchors the layout has given the child.
        glm::vec2 centre = kids[i]->object().local().position + r.center();
        EXPECT_NEAR(centre.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(centre.y, c.expected[i].y, 1e-3f);
        EXPECT_NEAR(r.size.x, c.expected[i].z, 1e-3f);
        EXPECT_NEAR(r.size.y, c.expected[i].w, 1e-3f);
    }
}

// Turns a setup for a certain layout type into one that takes any object, by adding the component
// first. The caller has to name G, because it cannot be deduced from a lambda.
template <class G>
std::function<void(Object&)> With(std::function<void(G&)> f) {
    return [f](Object& o) { f(o.Add<G>()); };
}

// Left, right, top, bottom.
const Padding kPad{10, 10, 5, 5};

INSTANTIATE_TEST_SUITE_P(
    Ui, UiLayoutGroups,
    ::testing::Values(
        LayoutCase{"RowUpperLeft",
                   {400, 100},
                   With<HorizontalLayout>([](auto& g) {
                       // The first centre is -200 + 10 + 25 = -165 across and 50 - 5 - 20 = 25 up.
                       // Each further child is 50 + 10 = 60 to the right.
                       g.padding = kPad;
                       g.spacing = 10;
                   }),
                   3,
                   {{-165, 25, 50, 40}, {-105, 25, 50, 40}, {-45, 25, 50, 40}}},
        LayoutCase{"RowCentred",
                   {400, 100},
                   With<HorizontalLayout>([](auto& g) {
                       // The row is 3 * 50 + 2 * 10 = 170 wide, so it starts at -85 and the first
                       // centre is at -60. Equal padding on opposite sides leaves the middle at 0.
                       g.padding = kPad;
                       g.spacing = 10;
                       g.childAlignment = Alignment::MiddleCenter;
                   }),
                   3,
                   {{-60, 0, 50, 40}, {0, 0, 50, 40}, {60, 0, 50, 40}}},
        LayoutCase{"RowExpandsWidths",
                   {400, 100},
                   With<HorizontalLayout>([](auto& g) {
                       // Padding and gaps take 40 of the 400, and the other 360 is shared as 120
                       // each.
                       g.padding = kPad;
                       g.spacing = 10;
                       g.controlChildWidth = g.forceExpandWidth = true;
                   }),
                   3,
                   {{-130, 25, 120, 40}, {0, 25, 120, 40}, {130, 25, 120, 40}}},
        LayoutCase{"RowShrinksWhenShortOfRoom",
                   {120, 100},
                   With<HorizontalLayout>([](auto& g) {
                       // Only 120 - 20 - 20 = 80 is left for children that want 150, so each gets
                       // 26.67. Nothing is pushed out of the group.
                       g.padding = kPad;
                       g.spacing = 10;
                       g.controlChildWidth = true;
                   }),
                   3,
                   {{-36.6667f, 25, 26.6667f, 40}, {0, 25, 26.6667f, 40}, {36.6667f, 25, 26.6667f, 40}}},
        LayoutCase{"RowFillsHeight",
                   {400, 100},
                   With<HorizontalLayout>([](auto& g) {
                       // The height becomes 100 - 5 - 5 = 90. The width is not controlled, so it
                       // stays 50, and without spacing the children touch.
                       g.padding = kPad;
                       g.controlChildHeight = g.forceExpandHeight = true;
                   }),
                   2,
                   {{-165, 0, 50, 90}, {-115, 0, 50, 90}}},
        LayoutCase{"RowSpreadsWithoutResizing",
                   {400, 100},
                   With<HorizontalLayout>([](auto& g) {
                       // The width is expanded but not controlled, so each child gets a slot of
                       // 200 and sits in its middle at its own size.
                       g.forceExpandWidth = true;
                       g.childAlignment = Alignment::UpperCenter;
                   }),
                   2,
                   {{-100, 30, 50, 40}, {100, 30, 50, 40}}},
        LayoutCase{"ColumnLowerRight",
                   {100, 400},
                   With<VerticalLayout>([](auto& g) {
                       // The column is 3 * 40 + 2 * 10 = 140 high and ends at -200, so it starts
                       // at -60 and the first centre is at -80. The first child stays on top even
                       // when aligned to the bottom.
                       g.spacing = 10;
                       g.childAlignment = Alignment::LowerRight;
                   }),
                   3,
                   {{25, -80, 50, 40}, {25, -130, 50, 40}, {25, -180, 50, 40}}},
        LayoutCase{
            "GridThreeColumns",
            {400, 200},
            With<GridLayout>([](auto& g) {
                // Cells repeat every 110 across and 60 down, and the fourth child begins the
                // second row.
                g.cellSize = {100, 50};
                g.spacing = {10, 10};
                g.constraint = GridLayout::Constraint::FixedColumnCount;
                g.constraintCount = 3;
            }),
            5,
            {{-150, 75, 100, 50}, {-40, 75, 100, 50}, {70, 75, 100, 50}, {-150, 15, 100, 50}, {-40, 15, 100, 50}}},
        LayoutCase{"GridFromLowerRightByColumns",
                   {400, 200},
                   With<GridLayout>(
                       [](auto& g) {
                           // Three children in two rows need two columns, a block of 210x110 that
                           // still lies at the group's upper left. The start corner changes only
                           // the order inside the block: first the lower right cell, then the one
                           // above it, then the next column to the left.
                           g.cellSize = {100, 50};
                           g.spacing = {10, 10};
                           g.startCorner = GridLayout::Corner::LowerRight;
                           g.startAxis = GridLayout::Axis::Vertical;
                           g.constraint = GridLayout::Constraint::FixedRowCount;
                           g.constraintCount = 2;
                       }),
                   3,
                   {{-40, 15, 100, 50}, {-40, 75, 100, 50}, {-150, 15, 100, 50}}},
        LayoutCase{"GridFlexibleCentred",
                   {400, 200},
                   With<GridLayout>(
                       [](auto& g) {
                           // No count is fixed, so the width decides: three cells of 120 fit into
                           // 400. The block of 360x100 is centred as a whole, and the lone fourth
                           // child lines up with the first column instead of being centred in its
                           // row.
                           g.cellSize = {120, 50};
                           g.childAlignment = Alignment::MiddleCenter;
                       }),
                   4,
                   {{-120, 25, 120, 50}, {0, 25, 120, 50}, {120, 25, 120, 50}, {-120, -25, 120, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list that grows with its items: the fitter sizes the column before the column lays them out, so the
// items are in place in the same frame, and the top edge stays put.
TEST(UiContentSizeFitter, GrowsAListToItsItems) {
    UiFixture ui;
    Object& list = ui.Widget("list", {0, 300}, {200, 10});
    // A pivot on the top edge makes the list grow downwards while its position stays at 300.
    list.Get<RectTransform>()->SetPivot({0.5f, 1});
    auto& column = list.Add<VerticalLayout>();
    column.padding = {0, 0, 5, 5};
    column.spacing = 10;
    column.controlChildWidth = column.forceExpandWidth = true;
    auto& fit = list.Add<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) ui.Widget(list, "item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 40});
    ui.Frame();
    // Padding 5 + 5, three items of 40 and two gaps of 10 make 150. The width is not fitted and
    // stays 200.
    EXPECT_EQ(list.Get<RectTransform>()->size(), glm::vec2(200, 150));
    EXPECT_NEAR(list.local().position.y, 300, 1e-4f);
    Object& last = list.ChildAt(2);
    // Measured down from the list's top edge: the padding, two items with their gaps, and half of
    // the last item give -125.
    EXPECT_NEAR(last.local().position.y, -5 - 40 - 10 - 40 - 10 - 20, 1e-4f);
    EXPECT_NEAR(last.Get<RectTransform>()->size().x, 200, 1e-4f);

    // One more item adds 40 and a gap of 10, so 150 becomes 200.
    ui.Widget(list, "item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 40});
    ui.Frame();
    EXPECT_EQ(list.Get<RectTransform>()->size(), glm::vec2(200, 200));
}

}  // namespace
}  // namespace engine::ui
