#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine::render {

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    kept_.clear();
}

std::optional<ClipRect> DrawList::currentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

Batch& DrawList::BatchFor(const Texture* texture) {
    auto clip = currentClip();
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
        batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0, clip});
    return batches_.back();
}

void DrawList::AddQuad(const Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4], glm::u8vec4 color) {
    if (!clips_.empty() && clips_.back().empty()) return;
    Batch& b = BatchFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    b.indexCount += 6;
}

void DrawList::AddTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                            const std::vector<std::uint32_t>& indices) {
    if (!clips_.empty() && clips_.back().empty()) return;
    Batch& b = BatchFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i : indices) indices_.push_back(base + i);
    b.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::PushClip(const ClipRect& r) {
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine::render
