/*
 * Interpolates a grid's cell size and spacing from the screen's aspect ratio and writes both to
 * the GridLayout on creation.
 */
#include "framework/widgets/grid_layout_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/grid_layout.h"

namespace framework {

GridScale GridLayoutScaler::ScaleFor(float ratio) const {
    const float lo = std::min(startRate, maxRate);
    const float hi = std::max(startRate, maxRate);
    const float r = std::clamp(ratio, lo, hi);
    // With rates 0.5 and 0.75, a ratio of 0.625 gives k = 0.5; a ratio of 0.9 is clamped to 0.75
    // and gives k = 1.
    const float k = std::clamp((r - lo) / std::abs(maxRate - startRate), 0.f, 1.f);
    return {startSize + (maxSize - startSize) * k, startSpace + (maxSpace - startSpace) * k};
}

void GridLayoutScaler::OnCreate() {
    auto& grid = object().Require<engine::ui::GridLayout>();
    glm::vec2 screen = runtime().screen();
    GridScale s = ScaleFor(screen.x / screen.y);
    grid.cellSize = s.cellSize;
    grid.spacing = s.spacing;
}

}  // namespace framework
