/*
 * Measures and places children in a row or column with one body of code, using main_ and its
 * opposite as vector indices. preferredSize and LayOutChildren both start from ChildBasis, so the
 * size asked for matches the sizes laid out. Placement then shrinks or grows those sizes, aligns
 * them and passes each to Place.
 */
#include "engine/ui/box_layout.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine::ui {

glm::vec2 BoxLayout::ChildBasis(const Object& child) const {
    glm::vec2 own = SizeForLayout(child), pref = PreferredSize(child);
    return {Controls(0) ? pref.x : own.x, Controls(1) ? pref.y : own.y};
}

// Sums along the main axis and takes the largest across it: a row of 50x20 and 30x40 with spacing
// 10 and no padding gives 90x40.
glm::vec2 BoxLayout::preferredSize() const {
    auto children = LaidOutChildren();
    int cross = 1 - main_;
    glm::vec2 size = padding.total();
    float along = 0, across = 0;
    for (auto* c : children) {
        glm::vec2 b = ChildBasis(c->object());
        along += b[main_];
        across = std::max(across, b[cross]);
    }
    // The check matters because size() - 1 wraps around when there are no children.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    size[main_] += along;
    size[cross] += across;
    return size;
}

void BoxLayout::LayOutChildren() {
    auto children = LaidOutChildren();
    if (children.empty()) return;
    const int cross = 1 - main_;
    // Offsets run from the top left: x right, y down.
    glm::vec2 start{padding.left, padding.top};
    glm::vec2 inner = glm::max(OwnSize() - padding.total(), glm::vec2(0));
    glm::vec2 align = AlignmentFraction(childAlignment);

    std::vector<glm::vec2> sizes;
    std::vector<float> flex;
    float used = spacing * static_cast<float>(children.size() - 1), flexTotal = 0;
    for (auto* c : children) {
        sizes.push_back(ChildBasis(c->object()));
        float f = FlexibleSize(c->object())[main_];
        // Expansion raises a factor to at least 1; a child with 3 keeps 3.
        if (Expands(main_)) f = std::max(f, 1.f);
        flex.push_back(f);
        flexTotal += f;
        used += sizes.back()[main_];
    }
    float extra = inner[main_] - used;
    // Short of room, children whose size the group controls shrink in proportion, so that they stay
    // inside it rather than running off its edge.
    if (extra < 0 && Controls(main_)) {
        // Gaps keep their width: for 100 of room, two children of 60 and spacing 10, k is 90 / 120
        // = 0.75, so each becomes 45.
        float gaps = spacing * static_cast<float>(children.size() - 1);
        float wanted = used - gaps;
        float k = wanted > 0 ? std::max(0.f, inner[main_] - gaps) / wanted : 0.f;
        for (auto& sz : sizes) sz[main_] *= k;
        extra = 0;
    }
    // A slot is the room a child gets, which may exceed its size. Without size control, two
    // children of 50 in 200 with expansion get slots of 100, and an alignment of 0.5 puts them at
    // 25 and 125.
    std::vector<float> slots(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        slots[i] = sizes[i][main_];
        if (extra > 0 && flexTotal > 0) {
            float share = extra * flex[i] / flexTotal;
            slots[i] += share;
            if (Controls(main_)) sizes[i][main_] += share;
        }
    }
    float total = spacing * static_cast<float>(children.size() - 1);
    for (float s : slots) total += s;
    // Clamped so that children too long for the group start at its leading edge whatever the
    // alignment.
    float pos = start[main_] + std::max(0.f, inner[main_] - total) * align[main_];

    for (std::size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        if (Controls(cross) && (Expands(cross) || FlexibleSize(children[i]->object())[cross] > 0))
            size[cross] = inner[cross];
        glm::vec2 offset;
        offset[main_] = pos + (slots[i] - size[main_]) * align[main_];
        offset[cross] = start[cross] + (inner[cross] - size[cross]) * align[cross];
        Place(*children[i], offset, size);
        pos += slots[i] + spacing;
    }
}

}  // namespace engine::ui
