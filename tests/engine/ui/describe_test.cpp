/*
 * Sets widget fields from content nodes through the schemas in a type registry, and checks that
 * the values arrive with the right types. Map and S build the nodes in memory, and Read registers
 * a type, fills one live widget from them and finishes the load. The second test reads no content:
 * it looks up field and action names in the registered schemas, including names that come from
 * base classes.
 */
#include <gtest/gtest.h>

#include "engine/scene/schema.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/dim_layer.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// Each node needs a source file and line. These are made up and the same for all, since no test
// here looks at them.
Node Map(std::initializer_list<std::pair<const char*, Node>> members) {
    Node m = Node::Map("ui.yaml", 1);
    for (auto& [k, v] : members) m.Set(k, v);
    return m;
}
Node S(const char* text) {
    return Node::Scalar(text, "ui.yaml", 1);
}

// Loads fields into a widget that already exists in the scene. The context's self is the object
// that owns the widget, which is where relative paths such as "../grid" start. Finish has to run
// before the caller checks the results, as it ends the load. The registry must outlive the call,
// since the context and the schema lookup both use it.
template <class T>
void Read(TypeRegistry& types, const char* name, T& target, const Node& fields, Runtime& rt) {
    types.Register<T>(name);
    LoadContext ctx(&rt, types);
    ctx.self = &target.object();
    types.Find(name)->schema->ReadAll(&target, fields, ctx, name);
    ctx.Finish();
}

// Content names the enums, records and lists of the widgets.
TEST(UiDescribe, ContentSetsEnumsRecordsAndLists) {
    uitest::UiFixture ui;
    TypeRegistry types;
    auto& grid = ui.Widget("grid", {0, 0}, {100, 100}).Add<GridLayout>();
    Read(types, "GridLayout", grid,
         Map({{"startCorner", S("LowerRight")},
              {"constraint", S("FixedRowCount")},
              {"childAlignment", S("MiddleCenter")},
              {"padding", Map({{"left", S("5")}, {"top", S("7")}})}}),
         ui.runtime);
    EXPECT_EQ(grid.startCorner, GridLayout::Corner::LowerRight);
    EXPECT_EQ(grid.constraint, GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(grid.childAlignment, Alignment::MiddleCenter);
    EXPECT_EQ(grid.padding.left, 5);
    EXPECT_EQ(grid.padding.top, 7);

    auto& scroll = ui.Widget("scroll", {0, 0}, {100, 100}).Add<ScrollRect>();
    // The path climbs from the scroll object to its parent and down to its sibling "grid", so that
    // widget must exist by now. The field holds the sibling's RectTransform, not the object
    // itself.
    Read(types, "ScrollRect", scroll, Map({{"movementType", S("Clamped")}, {"content", S("../grid")}}), ui.runtime);
    EXPECT_EQ(scroll.movementType, ScrollRect::Movement::Clamped);
    EXPECT_EQ(scroll.content.get(), grid.Get<RectTransform>());

    auto& dim = ui.Widget("dim", {0, 0}, {100, 100}).Add<DimLayer>();
    // A list field takes one map for each record, and a vector inside a record is itself a list of
    // two scalars.
    Node holes = Node::List("ui.yaml", 1);
    Node centre = Node::List("ui.yaml", 1);
    centre.Push(S("1"));
    centre.Push(S("2"));
    holes.Push(Map({{"shape", S("Circle")}, {"space", S("World")}, {"center", centre}}));
    Read(types, "DimLayer", dim, Map({{"holes", holes}, {"color", S("#00000080")}}), ui.runtime);
    ASSERT_EQ(dim.holes.size(), 1u);
    EXPECT_EQ(dim.holes[0].shape, DimLayer::Shape::Circle);
    EXPECT_EQ(dim.holes[0].space, DimLayer::Space::World);
    EXPECT_EQ(dim.holes[0].center, glm::vec2(1, 2));
    // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(dim.color.a, 128.f / 255, 1e-3f);

    // Bouncy is not among the names of the movement enum, so loading has to stop with a content
    // error instead of keeping the old value silently.
    EXPECT_THROW(Read(types, "ScrollRect", scroll, Map({{"movementType", S("Bouncy")}}), ui.runtime), ContentError);
}

// Base-class fields reach the widgets that inherit them.
TEST(UiDescribe, WidgetsOfferTheirAndTheirBasesFields) {
    TypeRegistry types;
    // Register returns the registry, which lets the calls be chained.
    types.Register<Canvas>("Canvas")
        .Register<Button>("Button")
        .Register<Toggle>("Toggle")
        .Register<ToggleGroup>("ToggleGroup")
        .Register<Slider>("Slider")
        .Register<RectMask>("RectMask")
        .Register<CanvasGroup>("CanvasGroup")
        .Register<HorizontalLayout>("HorizontalLayout")
        .Register<VerticalLayout>("VerticalLayout")
        .Register<ContentSizeFitter>("ContentSizeFitter")
        .Register<LayoutElement>("LayoutElement")
        .Register<DimLayer>("DimLayer");
    // Only the first entry spells out std::pair. The element type is deduced from it, and the
    // braced entries after it convert to that type, so the first one must keep its explicit form.
    for (auto [type, field] : {std::pair{"Button", "interactable"},
                               {"Button", "onClick"},
                               {"Toggle", "pressedScale"},
                               {"Slider", "wholeNumbers"},
                               {"VerticalLayout", "childAlignment"},
                               {"HorizontalLayout", "forceExpandWidth"},
                               {"DimLayer", "raycastTarget"},
                               {"DimLayer", "sortingOrder"},
                               {"Canvas", "matchWidthOrHeight"}})
        EXPECT_TRUE(types.Find(type)->schema->fields().count(field)) << type << "." << field;
    // Actions are kept apart from fields: content sets onClick as a field, while Click is
    // something the button can be told to do.
    EXPECT_TRUE(types.Find("Button")->schema->actions().count("Click"));
}

}  // namespace
}  // namespace engine::ui
