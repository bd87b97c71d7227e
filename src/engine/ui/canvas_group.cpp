/*
 * Answers whether widgets on an object may respond, by walking up its parents and stopping at the
 * first refusal.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/object.h"

namespace engine::ui {

namespace {
template <class Pred>
bool AllGroups(const Object& o, Pred ok) {
    for (const Object* p = &o; p; p = p->parent()) {
        auto* g = p->Get<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!ok(*g)) return false;
        // This group has been asked by now; only those above it are skipped.
        if (g->ignoreParentGroups) break;
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Object& o) {
    return AllGroups(o, [](const CanvasGroup& g) { return g.interactable; });
}

}  // namespace engine::ui
