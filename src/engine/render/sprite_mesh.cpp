/*
 * Turns a sprite and a local rectangle into screen-space triangles in a DrawList. AddSprite emits
 * one quad, while AddSlicedSprite gets a 4 by 4 grid from SliceSprite and emits up to nine cells.
 * Both hand the list a raw texture pointer and then the shared one through Keep. Local y runs up
 * and texture rows run down, so a sprite's bottom edge has the larger v.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>

namespace engine::render {

namespace {

// Texture coordinates of the sprite's region: left, right, bottom and top (v grows downwards).
struct RegionUv {
    float u0, u1, vBottom, vTop;
};

// A region at 0, 0 of 200 by 100 in a 400 by 200 texture gives u 0 to 0.5, vTop 0 and vBottom 0.5.
RegionUv UvOf(const Sprite& s) {
    const Texture& t = *s.texture;
    float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
    return {s.region.x / tw, (s.region.x + s.region.z) / tw, (s.region.y + s.region.w) / th, s.region.y / th};
}

}  // namespace

void AddSprite(DrawList& list, const Sprite& sprite, const Affine& localToScreen, const Rect& rect, glm::u8vec4 color,
               bool flipX, bool flipY) {
    if (!sprite.texture) return;
    RegionUv uv = UvOf(sprite);
    // Swapping texture coordinates mirrors the picture while the rectangle and its corner order
    // stay the same.
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.vBottom, uv.vTop);
    glm::vec2 lo = rect.min, hi = rect.max();
    const glm::vec2 corners[4] = {localToScreen.Apply(lo), localToScreen.Apply({lo.x, hi.y}), localToScreen.Apply(hi),
                                  localToScreen.Apply({hi.x, lo.y})};
    const glm::vec2 uvs[4] = {{uv.u0, uv.vBottom}, {uv.u0, uv.vTop}, {uv.u1, uv.vTop}, {uv.u1, uv.vBottom}};
    list.AddQuad(sprite.texture.get(), corners, uvs, color);
    list.Keep(sprite.texture);
}

SliceGrid SliceSprite(const Sprite& sprite, const Rect& rect, float borderScale, glm::vec2 uvMin, glm::vec2 uvMax) {
    glm::vec4 b = sprite.border;  // left, bottom, right, top in authored px
    // Border widths in local units, shrunk together when the rectangle is too small for them.
    float left = b.x * borderScale, right = b.z * borderScale;
    float bottom = b.y * borderScale, top = b.w * borderScale;
    if (left + right > rect.size.x && left + right > 0) {
        // With a width of 30 and borders of 20 and 40, k is 0.5: they become 10 and 20 and meet,
        // leaving the middle column no width.
        float k = rect.size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.size.y && bottom + top > 0) {
        float k = rect.size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Keeps the divisions below finite when the authored size is zero.
    glm::vec2 size = glm::max(sprite.size, glm::vec2(1e-6f));
    glm::vec2 duv = uvMax - uvMin;
    // Texture cuts use the authored border, not the shrunk one, so a squeezed corner still shows
    // its whole picture. duv.y may be negative, and the same sums then step v the other way.
    return {{rect.min.x, rect.min.x + left, rect.max().x - right, rect.max().x},
            {rect.min.y, rect.min.y + bottom, rect.max().y - top, rect.max().y},
            {uvMin.x, uvMin.x + duv.x * b.x / size.x, uvMax.x - duv.x * b.z / size.x, uvMax.x},
            {uvMin.y, uvMin.y + duv.y * b.y / size.y, uvMax.y - duv.y * b.w / size.y, uvMax.y}};
}

void AddSlicedSprite(DrawList& list, const Sprite& sprite, const Affine& localToScreen, const Rect& rect,
                     float borderScale, glm::u8vec4 color) {
    if (!sprite.texture) return;
    if (!sprite.sliced() || sprite.size.x <= 0 || sprite.size.y <= 0) {
        AddSprite(list, sprite, localToScreen, rect, color);
        return;
    }
    const Texture& tex = *sprite.texture;
    float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    const glm::vec4& r = sprite.region;  // texture rows run top down; v runs up
    SliceGrid g = SliceSprite(sprite, rect, borderScale, {r.x / tw, (r.y + r.w) / th}, {(r.x + r.z) / tw, r.y / th});
    const auto& xs = g.xs;
    const auto& ys = g.ys;
    const auto& us = g.us;
    const auto& vs = g.vs;

    std::vector<Vertex> verts;
    verts.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) verts.push_back({localToScreen.Apply({xs[i], ys[j]}), {us[i], vs[j]}, color});
    std::vector<std::uint32_t> idx;
    idx.reserve(54);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;  // a collapsed row or column
            // Vertices lie row by row from the bottom, so v + 4 is the one above v: with v = 5 the
            // triangles are 5, 9, 10 and 5, 10, 6.
            auto v = static_cast<std::uint32_t>(j * 4 + i);
            for (std::uint32_t k : {v, v + 4, v + 5, v, v + 5, v + 1}) idx.push_back(k);
        }
    list.AddTriangles(sprite.texture.get(), verts, idx);
    list.Keep(sprite.texture);
}

// Tests the bounding box of the mapped corners, so a rotated rectangle near a screen corner may
// count as visible though it misses.
bool OffScreen(const Affine& localToScreen, const Rect& rect, glm::vec2 screen) {
    glm::vec2 lo = rect.min, hi = rect.max();
    glm::vec2 p[4] = {localToScreen.Apply(lo), localToScreen.Apply({lo.x, hi.y}), localToScreen.Apply(hi),
                      localToScreen.Apply({hi.x, lo.y})};
    glm::vec2 mn = p[0], mx = p[0];
    for (auto& q : p) {
        mn = glm::min(mn, q);
        mx = glm::max(mx, q);
    }
    return mx.x < 0 || mx.y < 0 || mn.x > screen.x || mn.y > screen.y;
}

}  // namespace engine::render
