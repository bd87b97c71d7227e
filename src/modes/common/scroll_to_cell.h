#pragma once
// Brings one cell of a horizontal strip into view before something happens on it (a star lands, a hint
// points at it). Shared by the item strips of the hidden-object levels and the spot-the-difference bar.
#include <functional>

#include "engine/core/lifetime.h"

namespace engine {
class Object;
class Runtime;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace modes {

inline constexpr float kScrollToEndSeconds = 0.25f;
inline constexpr float kCentreCellSeconds = 0.3f;

enum class CellScroll { ToStart, ToEnd, Centre };

/// How to show a cell `cellX` from the content's left edge, in a view `halfView` wide on each side of its
/// centre, over content `contentWidth` wide: a cell within half a view of an end scrolls to that end, any
/// other is centred.
CellScroll PlanCellScroll(float cellX, float halfView, float contentWidth);

/// Scrolls `scroll` (whose content is `content`, laid out from its left edge) so that `cell` shows, then
/// runs `then`. contentWidth is the content's width as measured once the cells were laid out. Bound to
/// `owner`: when it ends first, `then` never runs.
void ScrollToCell(engine::Runtime& runtime, engine::ui::ScrollRect& scroll, engine::Object& content,
                  engine::Object& cell, float contentWidth, std::function<void()> then, engine::Lifetime& owner);

}  // namespace modes
