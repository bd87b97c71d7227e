/*
 * Places children in equal cells. GridShape turns a child count into columns and rows, and both
 * preferredSize and LayOutChildren use it, so the size asked for matches the block laid out. With
 * the flexible constraint the shape depends on the current width.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine::ui {

glm::ivec2 GridLayout::GridShape(int count) const {
    if (count <= 0) return {0, 0};
    // At least 1, as it is used as a divisor below.
    int fixed = std::max(1, constraintCount);
    int cols = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            cols = fixed;
            break;
        case Constraint::FixedRowCount:
            cols = (count + fixed - 1) / fixed;
            break;
        case Constraint::Flexible: {
            float width = OwnSize().x - padding.total().x;
            // n columns need n cells but only n - 1 gaps, so one spacing is added to the width:
            // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps
            // rounding from losing a column on an exact fit.
            cols = std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
            break;
        }
    }
    cols = std::min(cols, count);
    int rows = constraint == Constraint::FixedRowCount ? std::min(fixed, count) : (count + cols - 1) / cols;
    if (constraint == Constraint::FixedRowCount) cols = (count + rows - 1) / rows;
    return {cols, rows};
}

glm::vec2 GridLayout::preferredSize() const {
    glm::ivec2 shape = GridShape(static_cast<int>(LaidOutChildren().size()));
    glm::vec2 n{shape};
    // Without children n - 1 is negative and would take a gap off the padding.
    return padding.total() + n * cellSize + glm::max(n - 1.f, glm::vec2(0)) * spacing;
}

void GridLayout::LayOutChildren() {
    auto children = LaidOutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    glm::ivec2 shape = GridShape(count);
    glm::vec2 n{shape};
    glm::vec2 block = n * cellSize + (n - 1.f) * spacing;
    glm::vec2 inner = OwnSize() - padding.total();
    // A block larger than the space starts at the padding whatever the alignment.
    glm::vec2 start = glm::vec2{padding.left, padding.top} +
                      glm::max(inner - block, glm::vec2(0)) * AlignmentFraction(childAlignment);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int x = startAxis == Axis::Horizontal ? i % shape.x : i / shape.y;
        int y = startAxis == Axis::Horizontal ? i / shape.x : i % shape.y;
        // Mirrors the column: in 3 columns, child 0 goes to column 2.
        if (fromRight) x = shape.x - 1 - x;
        if (fromBottom) y = shape.y - 1 - y;
        glm::vec2 offset = start + glm::vec2{x, y} * (cellSize + spacing);
        Place(*children[static_cast<std::size_t>(i)], offset, cellSize);
    }
}

}  // namespace engine::ui
