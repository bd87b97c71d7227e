/*
 * Draws and hit-tests a rectangle with holes in it. LocalHoles turns the holes from screen or
 * world units into the layer's local space, and both PopulateMesh and HitsLocal start from that
 * list, so picture and touches follow the same holes. The mesh approximates a circle by straight
 * segments while the hit test uses the true circle, so the two can differ by a sliver at its edge.
 */
#include "engine/ui/dim_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect_utility.h"

namespace engine::ui {

bool DimLayer::LocalHole::Contains(glm::vec2 p) const {
    glm::vec2 d = p - center;
    if (shape == Shape::Circle) return glm::dot(d, d) <= half.x * half.x;
    return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
}

std::vector<DimLayer::LocalHole> DimLayer::LocalHoles(const Affine& localToScreen) const {
    std::vector<LocalHole> out;
    Affine fromScreen = localToScreen.Inverse();
    // World holes go through the layer's own world transform; the camera is not needed.
    Affine fromWorld = object().World().Inverse();
    for (const Hole& h : holes) {
        const Affine& m = h.space == Space::Screen ? fromScreen : fromWorld;
        glm::vec2 c = m.Apply(h.center);
        // Adding the absolute values of both transformed half axes gives the upright box around
        // the hole, so a rotated rectangle grows to its bounds: 100 by 50 turned a quarter has
        // half sizes 25 and 50.
        glm::vec2 half = glm::abs(m.ApplyVector({h.size.x * 0.5f, 0})) + glm::abs(m.ApplyVector({0, h.size.y * 0.5f}));
        if (h.shape == Shape::Circle) half = glm::vec2(glm::length(m.ApplyVector({h.size.x * 0.5f, 0})));
        out.push_back({h.shape, c, half});
    }
    return out;
}

bool DimLayer::HitsLocal(glm::vec2 local, const Affine& localToScreen) const {
    if (!rectTransform().rect().Contains(local)) return false;
    for (const auto& h : LocalHoles(localToScreen))
        if (h.Contains(local)) return false;
    return true;
}

void DimLayer::PopulateMesh(UiMesh& mesh, const Affine& localToScreen) const {
    Rect r = rectTransform().rect();
    auto holesHere = LocalHoles(localToScreen);
    auto uvAt = [&](glm::vec2 p) { return r.size.x > 0 && r.size.y > 0 ? (p - r.min) / r.size : glm::vec2(0); };

    // Cut the rectangle into a grid along every hole's bounding box and fill the cells outside them.
    std::vector<float> xs{r.min.x, r.max().x}, ys{r.min.y, r.max().y};
    std::vector<Rect> boxes;
    for (const auto& h : holesHere) {
        // A hole beyond the rectangle collapses to zero width or height here and is skipped below.
        glm::vec2 lo = glm::clamp(h.center - h.half, r.min, r.max()),
                  hi = glm::clamp(h.center + h.half, r.min, r.max());
        if (hi.x <= lo.x || hi.y <= lo.y) continue;
        boxes.push_back({lo, hi - lo});
        xs.insert(xs.end(), {lo.x, hi.x});
        ys.insert(ys.end(), {lo.y, hi.y});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            glm::vec2 lo{xs[i], ys[j]}, hi{xs[i + 1], ys[j + 1]};
            // Grid lines run along the edges of every box, so a cell lies wholly inside or outside
            // a box and its middle decides for all of it.
            glm::vec2 mid = (lo + hi) * 0.5f;
            if (std::any_of(boxes.begin(), boxes.end(), [&](const Rect& b) { return b.Contains(mid); })) continue;
            mesh.AddRect(lo, hi, uvAt(lo), uvAt(hi));
        }

    // Around a circle, fill between its edge and its box: rays from the centre through both meet the
    // box's sides, and the segments start on the box's corners so each piece stays on one side.
    int n = std::max(8, circleSegments / 4 * 4);
    for (const auto& h : holesHere) {
        if (h.shape != Shape::Circle) continue;
        float radius = h.half.x;
        for (int k = 0; k < n; ++k) {
            // n is a multiple of 4, so steps from 45 degrees meet all four corners: 50 segments
            // become 48, of 7.5 degrees each.
            float a0 = glm::radians(45.f + 360.f * static_cast<float>(k) / static_cast<float>(n));
            float a1 = glm::radians(45.f + 360.f * static_cast<float>(k + 1) / static_cast<float>(n));
            glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
            // Dividing by the larger component puts the point on a side of the box; at 45 degrees,
            // about 0.707 in both, that is the corner.
            auto toBox = [&](glm::vec2 d) { return h.center + d * (radius / std::max(std::abs(d.x), std::abs(d.y))); };
            glm::vec2 pos[4] = {h.center + d0 * radius, toBox(d0), toBox(d1), h.center + d1 * radius};
            // Keeps the pieces of a circle that hangs over the rectangle's side from being drawn
            // outside it.
            for (auto& p : pos) p = glm::clamp(p, r.min, r.max());
            glm::vec2 uv[4] = {uvAt(pos[0]), uvAt(pos[1]), uvAt(pos[2]), uvAt(pos[3])};
            mesh.AddQuad(pos, uv);
        }
    }
}

}  // namespace engine::ui
