/*
 * Holds the arithmetic that layout groups share: which children count, how much room there is, and
 * how a top-left offset becomes an anchored position. Sizes and skip rules come from the layout
 * element helpers. Place calls a setter only for a value that differs, so repeating a settled
 * layout sets nothing.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/object.h"

namespace engine::ui {

glm::vec2 AlignmentFraction(Alignment a) {
    int i = static_cast<int>(a);
    const int column = i % 3, line = i / 3;  // three alignments to a row
    return {static_cast<float>(column) * 0.5f, static_cast<float>(line) * 0.5f};
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& ch : object().children())
        if (!IgnoresLayout(*ch)) out.push_back(ch->Get<RectTransform>());
    return out;
}

glm::vec2 LayoutGroup::OwnSize() const {
    return SizeForLayout(object());
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const {
    const glm::vec2 corner{0, 1};
    if (child.anchorMin() != corner || child.anchorMax() != corner) child.SetAnchors(corner, corner);
    if (child.sizeDelta() != size) child.SetSizeDelta(size);
    glm::vec2 p = child.pivot();
    // The anchored position locates the pivot, with y up: offset {10, 20}, size {100, 40} and a
    // centred pivot give {60, -40}.
    glm::vec2 at{offset.x + p.x * size.x, -offset.y - (1 - p.y) * size.y};
    if (child.anchoredPosition() != at) child.SetAnchoredPosition(at);
}

}  // namespace engine::ui
