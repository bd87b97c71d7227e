#include "modes/common/scroll_to_cell.h"

#include "engine/anim/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace modes {

namespace {

/// The world x of the middle of an object's rectangle (of its pivot, without one).
float MiddleX(engine::Object& o) {
    if (auto* rect = o.Get<engine::RectTransform>()) return o.World().Apply(rect->rect().center()).x;
    return o.WorldPosition().x;
}

}  // namespace

CellScroll PlanCellScroll(float cellX, float halfView, float contentWidth) {
    if (cellX < halfView) return CellScroll::ToStart;
    if (contentWidth - cellX < halfView) return CellScroll::ToEnd;
    return CellScroll::Centre;
}

void ScrollToCell(engine::Runtime& runtime, engine::ui::ScrollRect& scroll, engine::Object& content,
                  engine::Object& cell, float contentWidth, std::function<void()> then, engine::Lifetime& owner) {
    auto* view = scroll.object().Get<engine::RectTransform>();
    auto* contentRect = content.Get<engine::RectTransform>();
    const float half = view ? view->rect().size.x * 0.5f : 0.f;
    // The cell's place measured from the content's left edge, in the content's own units.
    const float left = contentRect ? contentRect->rect().min.x : 0.f;
    const float x = cell.local().position.x - left;
    engine::Tweens& tweens = engine::Tweens::Of(runtime);
    engine::Tween t;
    switch (PlanCellScroll(x, half, contentWidth)) {
        case CellScroll::ToStart:
        case CellScroll::ToEnd: {
            const float to = PlanCellScroll(x, half, contentWidth) == CellScroll::ToStart ? 0.f : 1.f;
            scroll.StopMovement();
            engine::Ref<engine::ui::ScrollRect> ref(scroll);
            t = tweens.Float([ref] { return ref ? ref->normalizedPosition().x : 0.f; },
                             [ref](float v) {
                                 if (ref) ref->SetHorizontalNormalizedPosition(v);
                             },
                             to, kScrollToEndSeconds, owner);
            break;
        }
        case CellScroll::Centre: {
            scroll.StopMovement();
            // The middles of the two rectangles meet, whatever their pivots. Layout places the content by
            // its anchored position, so that is what moves.
            const float dxWorld = MiddleX(scroll.object()) - MiddleX(cell);
            const float unit = content.parent() ? content.parent()->World().Scale().x : 1.f;
            const float dx = unit != 0 ? dxWorld / unit : 0.f;
            if (contentRect) {
                const glm::vec2 at = contentRect->anchoredPosition();
                t = tweens.MoveAnchored(*contentRect, {at.x + dx, at.y}, kCentreCellSeconds).BindTo(owner);
            } else {
                const glm::vec2 at = content.local().position;
                t = tweens.Move(content, {at.x + dx, at.y}, kCentreCellSeconds).BindTo(owner);
            }
            break;
        }
    }
    if (then) t.OnComplete(std::move(then));
}

}  // namespace modes
