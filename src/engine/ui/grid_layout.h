#pragma once
// Children in cells of one size, filled row by row (or column by column) from a start corner. The
// number of columns follows from the width, or is fixed (columns or rows) by the constraint; the block
// of cells sits in the space by the child alignment.
#include "engine/ui/layout_group.h"

namespace engine::ui {

class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    /// Horizontal fills a row before the next one; Vertical fills a column first.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Columns and rows for `count` children.
    glm::ivec2 GridShape(int count) const;

    void LayOutChildren() override;
    glm::vec2 preferredSize() const override;

    static void Describe(auto& s) {
        s.template Inherit<LayoutGroup>()
            .Field("cellSize", &GridLayout::cellSize)
            .Field("spacing", &GridLayout::spacing)
            .Field("startCorner", &GridLayout::startCorner)
            .Field("startAxis", &GridLayout::startAxis)
            .Field("constraint", &GridLayout::constraint)
            .Field("constraintCount", &GridLayout::constraintCount);
    }
};

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::GridLayout::Corner> {
    static constexpr std::pair<ui::GridLayout::Corner, const char*> values[] = {
        {ui::GridLayout::Corner::UpperLeft, "UpperLeft"},
        {ui::GridLayout::Corner::UpperRight, "UpperRight"},
        {ui::GridLayout::Corner::LowerLeft, "LowerLeft"},
        {ui::GridLayout::Corner::LowerRight, "LowerRight"}};
};
template <>
struct EnumNames<ui::GridLayout::Axis> {
    static constexpr std::pair<ui::GridLayout::Axis, const char*> values[] = {
        {ui::GridLayout::Axis::Horizontal, "Horizontal"}, {ui::GridLayout::Axis::Vertical, "Vertical"}};
};
template <>
struct EnumNames<ui::GridLayout::Constraint> {
    static constexpr std::pair<ui::GridLayout::Constraint, const char*> values[] = {
        {ui::GridLayout::Constraint::Flexible, "Flexible"},
        {ui::GridLayout::Constraint::FixedColumnCount, "FixedColumnCount"},
        {ui::GridLayout::Constraint::FixedRowCount, "FixedRowCount"}};
};
}  // namespace engine
