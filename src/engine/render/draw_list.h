#pragma once
// What a frame draws, in screen pixels (x right, y down from the top left), as textured triangles in
// batches that share a texture and a clip rectangle. Building it needs no display; the back end turns
// it into pictures.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine::render {

struct Vertex {
    glm::vec2 pos;  // screen pixels
    glm::vec2 uv;   // 0..1 over the texture
    glm::u8vec4 color;
};

struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    ClipRect Intersect(const ClipRect& o) const;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const ClipRect&) const = default;
};

struct Batch {
    const Texture* texture = nullptr;  // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::optional<ClipRect> clip;
};

class DrawList {
public:
    void Clear();
    /// A quad with corners in order bottom-left, top-left, top-right, bottom-right (any winding works).
    void AddQuad(const Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4], glm::u8vec4 color);
    /// Triangles with their own indices into `vertices`.
    void AddTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                      const std::vector<std::uint32_t>& indices);
    /// Clipping applies to what is added until the matching PopClip; nested clips intersect.
    void PushClip(const ClipRect& r);
    void PopClip();
    std::optional<ClipRect> currentClip() const;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// The textures this list needs, kept alive until the list is cleared.
    void Keep(std::shared_ptr<Texture> t) { kept_.push_back(std::move(t)); }

private:
    Batch& BatchFor(const Texture* texture);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<ClipRect> clips_;
    std::vector<std::shared_ptr<Texture>> kept_;
};

}  // namespace engine::render
